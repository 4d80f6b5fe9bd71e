-- The deer's skeleton and clips, which its other four-legged skins wear too.

local quadruped = require "lib/rigs/quadruped"

local rig = quadruped.rig { leg = 0.85, length = 0.72, width = 0.25, back = 0.9, neck = { 0, 0.46, 0.2 }, head = 0.46 }

-- The neck's skin hangs between these two, and a `StretchBone` keeps them in line from Neck to Head.
rig.bones = with(rig.bones, {
  { name = "NeckBase", parent = "Neck", at = rig.at.Neck },
  { name = "NeckTop", parent = "NeckBase", at = rig.at.Head },
})

return rig
