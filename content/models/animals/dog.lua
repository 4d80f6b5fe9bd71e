-- A smug ginger dog with a curled tail.

local S, P = require "lib/shapes", require "lib/palette"
local rig = require "models/animals/dog_rig"
local at = rig.at

local COAT, FRONT = P.orange, P.white

local function leg(trunk, upper, lower, foot, haunch)
  return {
    S.loft { { at[upper] + { 0, 0.05, 0 }, haunch, trunk }, { at[upper]:lerp(at[lower], 0.4), 0.8 * haunch, upper },
             { at[lower], 0.042, lower, color = FRONT }, { at[foot], 0.036, foot } },
    S.ellipsoid { { 0.045, 0.032, 0.062 }, at = { at[foot].x, 0.03, at[foot].z + 0.02 }, color = FRONT, bone = foot, segments = 8 },
  }
end

return {
  bones = rig.bones, color = COAT,
  S.loft { { { 0, 0.42, -0.22 }, 0.125, "Pelvis" }, { { 0, 0.415, 0 }, 0.125, "Spine" }, { { 0, 0.41, 0.19 }, { 0.135, 0.15 }, "Chest" },
           belly = FRONT, steps = 2, segments = 14 },
  S.loft { { at.Neck + { 0, -0.02, -0.03 }, 0.118, "Chest" }, { at.Head, 0.1, "Head" }, segments = 12 },
  S.ellipsoid { { 0.095, 0.125, 0.07 }, at = { 0, 0.43, 0.29 }, color = FRONT, bone = "Chest" },
  { at = at.Neck:lerp(at.Head, 0.42), rotation = { 28, 0, 0 }, bone = "Neck",
    S.torus { 0.118, 0.017, color = P.red, sides = 5, segments = 14 },
    S.sphere { 0.026, at = { 0, -0.025, 0.14 }, color = P.gold, gloss = 0.8, segments = 8 } },
  { at = at.Head + { 0, 0.02, 0.03 }, (require "models/animals/dog_head") },
  S.tube { at.Tail, at.Tail + { 0, 0.1, -0.06 }, at.Tail + { 0, 0.19, 0 }, at.Tail + { 0.02, 0.16, 0.08 }, at.Tail + { 0.04, 0.1, 0.05 },
           radius = 0.048, tip = 0.03, steps = 3, bone = "Tail", belly = FRONT },
  { mirror = true, leg("Chest", "LeftUpperArm", "LeftForearm", "LeftHand", 0.062), leg("Pelvis", "LeftThigh", "LeftShin", "LeftFoot", 0.08) },
}
