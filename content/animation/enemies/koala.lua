-- The koala dozes sitting up, gets to its feet in its own time, and glares.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/koala").rig
local wave = poser.wave

local function seated(breath)
  local foot = { 0.25, 0.12, 1.05, -70 }
  return poses.arms({ -35, 0, 12 }, { -25, 0, -45 }, {
    move = { 0, -0.5, 0 }, Pelvis = { -8, 0, 0 }, Chest = { -3 * breath, 0, 0 }, Head = { 20 - 5 * breath, 0, 12 },
    RightFoot = foot, LeftFoot = { -foot[1], foot[2], foot[3], foot[4] } })
end

local function glaring(shake)
  return poses.arms({ -10, 0, 62 + 3 * shake }, { -25, 0, 35 }, {
    move = { 0, -0.08, 0 }, Spine = { 5, 0, 0 }, Head = { 12, 0, 0.6 * shake }, LeftFoot = { -0.15, 0, 0 }, RightFoot = { 0.15, 0, 0 } })
end

local STRETCH = poses.arms({ 0, 0, 140 }, { 0, 0, 15 }, { Spine = { -10, 0, 0 }, Head = { -22, 0, 0 } })

return {
  doze = poser.bake(rig, { length = 5, loop = true, samples = 24 }, function(t) return seated(wave(t)) end),
  wake = poser.keyed(rig, { length = 3, { 0, seated(0) }, { 0.15, with(seated(0), { Head = { -6, 0, 0 } }) }, { 0.5, STRETCH }, { 0.7, STRETCH }, { 1, glaring(0) } }),
  glare = poser.bake(rig, { length = 0.3, loop = true }, function(t) return glaring(wave(t)) end),
}
