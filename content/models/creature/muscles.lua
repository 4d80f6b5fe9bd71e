-- The body that every animal turns out to have when it stands up.
-- A look has the colours `coat`, `pale` and `dark`, a `head` about the Head bone, and a left `foot` on the ground.
-- `marks` is the colour of the stripes on its limbs and back, if it has any.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local rig = require "models/creature/human_rig"

local at = rig.at

local function bulge(bone, radii, where, rotation, color)
  return S.ellipsoid { radii, at = where, rotation = rotation, bone = bone, color = color, segments = 10 }
end

local function trunk(look)
  local front = P.mix(look.coat, look.pale, 0.45)
  return {
    S.loft { { { 0, 0.9, 0 }, { 0.17, 0.13 }, "Pelvis" }, { { 0, 1.02, 0 }, { 0.17, 0.13 } }, { { 0, 1.13, 0 }, { 0.18, 0.135 }, "Spine" },
             { { 0, 1.32, -0.01 }, { 0.31, 0.18 }, "Chest" }, { { 0, 1.5, -0.02 }, { 0.37, 0.19 } }, { { 0, 1.62, -0.03 }, { 0.2, 0.13 } },
             segments = 12, along = { 0, 1, 0 }, caps = "flat" },
    S.loft { { { 0, 1.55, -0.02 }, 0.16, "Chest" }, { { 0, 1.68, -0.01 }, 0.12, "Neck" }, { at.Head + { 0, 0.03, 0 }, 0.1, "Head" }, segments = 10 },
    { mirror = true,
      S.box { { 0.3, 0.23, 0.12 }, at = { -0.153, 1.46, 0.135 }, rotation = { -10, -13, -4 }, bevel = 0.045, segments = 2, bone = "Chest", color = front },
      bulge("Chest", { 0.19, 0.085, 0.11 }, { -0.18, 1.625, -0.04 }, { 0, 0, 24 }),
      bulge("Chest", { 0.165, 0.23, 0.11 }, { -0.175, 1.39, -0.125 }, { -8, 0, 22 }),
      bulge("Pelvis", { 0.115, 0.12, 0.12 }, { -0.095, 0.92, -0.06 }),
      each(3, function(row)
        return bulge("Spine", { 0.078 - 0.004 * row, 0.055, 0.04 }, { -0.064, 1.375 - 0.098 * row, 0.168 - 0.02 * row }, nil, front)
      end) },
  }
end

local function arm(look)
  local shoulder, elbow, wrist = at.LeftUpperArm, at.LeftForearm, at.LeftHand
  return {
    bulge("LeftUpperArm", { 0.165, 0.16, 0.16 }, shoulder + { -0.02, 0.02, 0 }),
    S.loft { { shoulder, 0.11, "LeftUpperArm" }, { elbow + { 0, 0.06, 0 }, 0.085 }, { elbow, 0.085, weights = { LeftUpperArm = 1, LeftForearm = 1 } },
             { elbow:lerp(wrist, 0.3), 0.118, "LeftForearm" }, { elbow:lerp(wrist, 0.8), 0.072, color = look.pale }, { wrist, 0.066 }, segments = 10 },
    bulge("LeftUpperArm", { 0.1, 0.125, 0.11 }, shoulder:lerp(elbow, 0.58) + { 0, 0, 0.06 }),
    bulge("LeftUpperArm", { 0.1, 0.14, 0.095 }, shoulder:lerp(elbow, 0.52) + { -0.015, 0, -0.06 }),
    { bone = "LeftHand", at = wrist, color = look.dark, gloss = 0.3,
      S.row(2, { 0.074, 0, 0 }, S.box { { 0.07, 0.16, 0.135 }, at = { 0, -0.07, 0 }, bevel = 0.028, segments = 2 }) },
  }
end

local function leg(look)
  local hip, knee, ankle = at.LeftThigh, at.LeftShin, at.LeftFoot
  return {
    S.loft { { hip + { 0.03, 0.03, 0 }, 0.11, weights = { Pelvis = 1, LeftThigh = 1 } },
             { hip:lerp(knee, 0.4) + { -0.015, 0, 0.015 }, { 0.145, 0.16 }, "LeftThigh" }, { hip:lerp(knee, 0.8), 0.105 },
             { knee, 0.078, weights = { LeftThigh = 1, LeftShin = 1 } }, { knee:lerp(ankle, 0.3) + { 0, 0, -0.035 }, { 0.098, 0.11 }, "LeftShin" },
             { knee:lerp(ankle, 0.7), 0.052, color = look.pale }, { ankle, 0.048, "LeftFoot" }, segments = 10 },
    { bone = "LeftFoot", at = { ankle.x, 0, ankle.z }, look.foot },
  }
end

local function stripes(color)
  local function band(bone, from, to, t, radius)
    return S.torus { radius, 0.016, at = from:lerp(to, t), bone = bone, segments = 10, sides = 4, scale = { 1, 1.5, 1 } }
  end
  return {
    color = color,
    band("LeftForearm", at.LeftForearm, at.LeftHand, 0.3, 0.11), band("LeftForearm", at.LeftForearm, at.LeftHand, 0.56, 0.087),
    band("LeftUpperArm", at.LeftUpperArm + { -0.02, 0, 0 }, at.LeftForearm, 0.05, 0.155),
    band("LeftThigh", at.LeftThigh + { -0.015, 0, 0.015 }, at.LeftShin, 0.4, 0.146), band("LeftThigh", at.LeftThigh, at.LeftShin, 0.7, 0.112),
    each(3, function(i) return bulge("Chest", { 0.15 - 0.02 * i, 0.02, 0.04 }, { -0.2 + 0.02 * i, 1.6 - 0.1 * i, -0.215 + 0.006 * i }, { 0, 12, -14 }) end),
  }
end

return function(look)
  return {
    bones = rig.bones, color = look.coat,
    trunk(look),
    { mirror = true, arm(look), leg(look), look.marks and stripes(look.marks) or false },
    { at = at.Head, bone = "Head", look.head },
    { at = vec(0, 1.02, -0.14), bone = "Pelvis", look.tail or false },
  }
end
