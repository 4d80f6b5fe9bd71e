-- The patrol car scrabbles on the spot, rams straight ahead, and then has to sit down.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/panda").rig
local wave = poser.wave

local rev = poser.bake(rig, { length = 0.25, loop = true }, function(t)
  local function paw(phase) return { 0, 0.16 + 0.16 * wave(phase), 0.3 * wave(phase - 0.25) - 0.1, 40 } end
  return { move = { 0, 0.16 + 0.02 * wave(2 * t), -0.2 }, Pelvis = { 11, 0, 2 * wave(t) }, Head = { -12, 0, 0 },
           LeftFoot = paw(t), RightFoot = paw(t + 0.5) }
end)

local dizzy = poser.bake(rig, { length = 0.7, loop = true }, function(t)
  return poses.legs({ 0.1, 0, 0 }, { 0.45, 0, 0.4 }, {
    move = { 0, -0.45, 0 }, Pelvis = { -13, 0, 0 }, Head = { 12 + 12 * wave(t), 0, 18 * wave(t - 0.25) } })
end)

return { rev = rev, ram = with(rig.clips.run, { events = { { 0.01, "OnHitEventStart", poses.HEAD } } }), dizzy = dizzy }
