-- The skeleton of the creature standing up: two metres tall, and most of that across the shoulders.

local S = require "lib/shapes"

local rig = require("lib/rigs/biped").rig {
  height = 2, leg = 0.92, torso = 0.68, shoulders = 0.84, arm = 0.72, hips = 0.3, neck = 0.17,
  speeds = { walk = 2, trot = 6, run = 12.5 },
}

rig.bones = with(rig.bones, S.mirror_bones {
  { name = "Jaw", parent = "Head", at = rig.at.Head + { 0, -0.04, 0.12 } },
  { name = "LeftEar", parent = "Head", at = rig.at.Head + { -0.1, 0.13, -0.02 } },
  -- While something is held the right hand reaches for a point on this, so that clips can swing it.
  { name = "Swing", parent = "Chest", at = rig.at.RightUpperArm },
})
for _, bone in ipairs(rig.bones) do rig.at[bone.name] = bone.at end

return rig
