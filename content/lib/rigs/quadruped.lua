-- The skeleton and the clips that all four-legged animals share. The front legs are its arms.

local S, vec = require "lib/shapes", require "lib/vec"
local poser = require "lib/rigs/poser"

local makers = with(require "lib/rigs/quadruped_gaits", require "lib/rigs/quadruped_actions")

local quadruped = {}

local SHOULDER_GIVE = 0.06  -- keeps a planted front leg straight as the body passes over it

-- Sizes are metres, and each has a default in proportion to `leg`:
--   leg      the height of the hips and shoulders     length   from the hips to the shoulders
--   width    between the left and right legs          back     the height of the spine
--   neck     from the neck's base to the head         head     the head's length
--   tail     from the tail's base to its middle       speeds   { walk =, trot =, run =, back =, swim = } in m/s
-- Gives { bones =, at =, clips =, speeds =, leg = }.
function quadruped.rig(size)
  local leg = size.leg or 0.85
  local half, side = (size.length or 0.85 * leg) / 2, -(size.width or 0.3 * leg) / 2
  local back, skull = size.back or 1.06 * leg, size.head or 0.4 * leg
  local neck = vec(0, back + 0.08 * leg, half + 0.07 * leg)
  local head = neck + (size.neck or vec(0, 0.5, 0.25) * leg)
  local tail = vec(0, back + 0.12 * leg, -half - 0.2 * leg)

  local rig = poser.rig(S.mirror_bones {
    { name = "Pelvis", at = vec(0, back, -half) },
    { name = "Spine", parent = "Pelvis", at = vec(0, back, 0) },
    { name = "Chest", parent = "Spine", at = vec(0, back, 0.8 * half) },
    { name = "Neck", parent = "Chest", at = neck },
    { name = "Head", parent = "Neck", at = head },
    { name = "Jaw", parent = "Head", at = head + vec(0, -0.12, 0.25) * skull },
    { name = "LeftEar", parent = "Head", at = head + vec(-0.24, 0.3, -0.05) * skull },
    { name = "Tail", parent = "Pelvis", at = tail },
    { name = "TailTip", parent = "Tail", at = tail + (size.tail or vec(0, -0.03, -0.1) * leg) },
    { name = "LeftThigh", parent = "Pelvis", at = vec(side, leg, -half) },
    { name = "LeftShin", parent = "LeftThigh", at = vec(side, 0.53 * leg, -half - 0.17 * leg) },
    { name = "LeftFoot", parent = "LeftShin", at = vec(side, 0.11 * leg, -half - 0.1 * leg) },
    { name = "LeftUpperArm", parent = "Chest", at = vec(side, leg, half) },
    { name = "LeftForearm", parent = "LeftUpperArm", at = vec(side, 0.5 * leg, half + 0.03 * leg) },
    { name = "LeftHand", parent = "LeftForearm", at = vec(side, 0.11 * leg, half) },
  }, { "LeftFoot", "RightFoot", "LeftHand", "RightHand" })
  rig.legs.LeftHand.give, rig.legs.RightHand.give = SHOULDER_GIVE, SHOULDER_GIVE

  local pace = math.sqrt(leg / 0.85)
  rig.speeds = with({ walk = 1.8 * pace, trot = 4.5 * pace, run = 9 * pace, back = 1.4 * pace, swim = 2.5 * pace }, size.speeds)
  rig.clips = poser.on_demand(rig, makers)
  return rig
end

return quadruped
