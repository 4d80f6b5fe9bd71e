-- The elephant throws up its trunk to trumpet, then levels it and hoses from side to side.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/elephant").rig
local wave = poser.wave

local function ears(degrees, pose) return with(pose, { LeftEar = { 0, degrees, 0 }, RightEar = { 0, -degrees, 0 } }) end

local function trumpet(time)
  return ears(20 + 6 * wave(3 * time), {
    move = { 0, -0.08, -0.05 }, Pelvis = { -5, 0, 0 }, Head = { -22, 0, 0 }, Trunk = { -70, 0, 0 }, TrunkMiddle = { -60, 0, 0 }, TrunkTip = { -25, 0, 0 } })
end

local function hose(time)
  return ears(-25, { move = { 0, -0.08, -0.08 }, Head = { 8, 16 * wave(time / 2), 0 }, Trunk = { -42, 0, 0 }, TrunkMiddle = { -32, 0, 0 }, TrunkTip = { -20, 0, 0 } })
end

return {
  idle = poser.bake(rig, { length = 4, loop = true, samples = 40 }, function(t)
    return ears(-12 + 14 * wave(2 * t), {
      move = { 0.015 * wave(t), -0.01, 0 }, Head = { 0, 6 * wave(t), 0 }, Tail = { 0, 0, 14 * wave(3 * t) },
      Trunk = { 0, 0, 8 * wave(t) }, TrunkMiddle = { -8, 0, 10 * wave(t - 0.12) }, TrunkTip = { -18 + 12 * wave(2 * t), 0, 12 * wave(t - 0.24) } })
  end),
  hose = poses.sequence(rig, { { 0.1, poses.rest }, { 1.2, trumpet }, { 3, hose }, { 0.4, poses.rest } }),
}
