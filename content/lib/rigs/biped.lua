-- The skeleton and the clips that everything on two legs shares. At rest its arms hang at its sides.

local S, vec = require "lib/shapes", require "lib/vec"
local poser = require "lib/rigs/poser"

local makers = require "lib/rigs/biped_clips"

local biped = {}

-- Sizes are metres, and each has a default in proportion to `height`, the top of the head:
--   leg        the height of the hips              torso   from the hips to the neck's base
--   hips       between the legs                    neck    from the neck's base to the head
--   shoulders  between the arms                    arm     from the shoulder to the wrist
--   speeds     { walk =, trot =, run =, back = } in m/s
-- Gives { bones =, at =, clips =, speeds =, leg = }.
function biped.rig(size)
  local height = size.height or 1.75
  local leg, torso, arm = size.leg or 0.48 * height, size.torso or 0.32 * height, size.arm or 0.31 * height
  local hip = -(size.hips or 0.11 * height) / 2
  local shoulder = vec(-(size.shoulders or 0.25 * height) / 2, leg + 0.88 * torso, 0)

  local rig = poser.rig(S.mirror_bones {
    { name = "Pelvis", at = vec(0, leg + 0.08 * torso, 0) },
    { name = "Spine", parent = "Pelvis", at = vec(0, leg + 0.3 * torso, 0) },
    { name = "Chest", parent = "Spine", at = vec(0, leg + 0.6 * torso, 0) },
    { name = "Neck", parent = "Chest", at = vec(0, leg + torso, 0) },
    { name = "Head", parent = "Neck", at = vec(0, leg + torso + (size.neck or 0.04 * height), 0) },
    { name = "LeftUpperArm", parent = "Chest", at = shoulder },
    { name = "LeftForearm", parent = "LeftUpperArm", at = shoulder + vec(-0.08, -0.52, -0.03) * arm },
    { name = "LeftHand", parent = "LeftForearm", at = shoulder + vec(-0.12, -1, 0.02) * arm },
    { name = "LeftThigh", parent = "Pelvis", at = vec(hip, leg, 0) },
    { name = "LeftShin", parent = "LeftThigh", at = vec(hip, 0.54 * leg, 0.025 * leg) },
    { name = "LeftFoot", parent = "LeftShin", at = vec(hip, 0.1 * leg, 0) },
  }, { "LeftFoot", "RightFoot" })

  local pace = math.sqrt(leg / 0.84)
  rig.speeds = with({ walk = 1.5 * pace, trot = 3.5 * pace, run = 6.5 * pace, back = 1.2 * pace }, size.speeds)
  rig.clips = poser.on_demand(rig, makers)
  return rig
end

return biped
