-- The elephant throws up its trunk to trumpet, then levels it and hoses from side to side.

local poser = require "lib/rigs/poser"
local rig = require("models/enemies/elephant").rig
local wave = poser.wave

local function ears(degrees, pose) return with(pose, { LeftEar = { 0, degrees, 0 }, RightEar = { 0, -degrees, 0 } }) end

return {
  idle = poser.bake(rig, { length = 4, loop = true, samples = 40 }, function(t)
    return ears(-12 + 14 * wave(2 * t), {
      move = { 0.015 * wave(t), -0.01, 0 }, Head = { 0, 6 * wave(t), 0 }, Tail = { 0, 0, 14 * wave(3 * t) },
      Trunk = { 0, 0, 8 * wave(t) }, TrunkMiddle = { -8, 0, 10 * wave(t - 0.12) }, TrunkTip = { -18 + 12 * wave(2 * t), 0, 12 * wave(t - 0.24) } })
  end),
  trumpet = poser.bake(rig, { length = 0.3, loop = true }, function(t)
    return ears(20 + 6 * wave(t), {
      move = { 0, -0.08, -0.05 }, Pelvis = { -5, 0, 0 }, Head = { -22, 0, 0 }, Trunk = { -70, 0, 0 }, TrunkMiddle = { -60, 0, 0 }, TrunkTip = { -25 + 6 * wave(t), 0, 0 } })
  end),
  hose = poser.bake(rig, { length = 2.4, loop = true }, function(t)
    return ears(-25, { move = { 0, -0.08, -0.08 }, Head = { 4, 16 * wave(t), 0 }, Trunk = { -42, 0, 0 }, TrunkMiddle = { -32, 0, 0 }, TrunkTip = { -20, 0, 0 } })
  end),
}
