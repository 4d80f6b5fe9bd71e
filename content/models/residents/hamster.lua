-- A hamster three metres long, and the wheel that it runs in.

local S, P = require "lib/shapes", require "lib/palette"

local FUR, RADIUS, WIDTH = "#E9A24E", 4, 2.8

local function leg(bone, z)
  return {
    bone = bone, at = { -0.5, 0, z },
    S.limb { { 0, 0.6, 0 }, { 0, 0.14, 0 }, radius = 0.24, tip = 0.12, color = P.white, segments = 6 },
    S.ellipsoid { { 0.15, 0.09, 0.24 }, at = { 0, 0.08, 0.1 }, color = P.pink, segments = 6 },
  }
end

local hamster = {
  bones = S.mirror_bones {
    { name = "Body", at = { 0, 1, 0 } },
    { name = "LeftArm", parent = "Body", at = { -0.5, 0.65, 0.6 } },
    { name = "LeftLeg", parent = "Body", at = { -0.5, 0.65, -0.6 } },
  },
  color = FUR,
  S.ellipsoid { { 0.9, 0.82, 1.2 }, at = { 0, 1.08, -0.15 }, belly = P.white, bellyLine = -0.35, segments = 14, rings = 10 },
  S.ellipsoid { { 0.68, 0.62, 0.66 }, at = { 0, 1.35, 0.9 }, belly = P.white, bellyLine = -0.25, segments = 12, rings = 8 },
  S.ellipsoid { { 0.26, 0.2, 0.22 }, at = { 0, 1.24, 1.46 }, color = P.white, segments = 8 },
  S.sphere { 0.085, at = { 0, 1.33, 1.66 }, color = P.coral, segments = 6 },
  S.box { { 0.14, 0.16, 0.04 }, at = { 0, 1.02, 1.56 }, color = P.butter },
  S.sphere { 0.16, at = { 0, 1.05, -1.38 }, color = P.pink, segments = 6 },
  { mirror = true, leg("LeftArm", 0.6), leg("LeftLeg", -0.6),
    S.sphere { 0.38, at = { -0.44, 1.12, 1.1 }, color = P.white, segments = 8 },
    S.sphere { 0.12, at = { -0.33, 1.55, 1.38 }, color = P.black, gloss = 1, segments = 7 },
    S.ellipsoid { { 0.24, 0.26, 0.08 }, at = { -0.44, 1.98, 0.75 }, segments = 8 },
    S.ellipsoid { { 0.15, 0.17, 0.05 }, at = { -0.44, 1.98, 0.81 }, color = P.pink, segments = 6 },
    each(2, function(i) return S.tube { { -0.2, 1.24, 1.55 }, { -0.85, 0.95 + 0.2 * i, 1.6 }, radius = 0.012, segments = 3, color = P.brown } end) },
}

-- About its axle, which lies along X. It is open towards +X.
local wheel = {
  color = P.teal, gloss = 0.3,
  S.torus { RADIUS, 0.16, axis = "x", at = { WIDTH / 2, 0, 0 }, mirror = true, segments = 20, sides = 5 },
  S.around(20, S.box { { WIDTH, 0.1, 0.75 }, at = { 0, RADIUS, 0 }, color = P.yellow }, "x"),
  S.around(6, S.box { { 0.14, RADIUS, 0.28 }, base = { -WIDTH / 2, 0, 0 } }, "x"),
  S.cylinder { 0.6, 0.5, axis = "x", at = { -WIDTH / 2, 0, 0 }, color = P.red },
}

return { hamster = hamster, wheel = wheel, radius = RADIUS, width = WIDTH }
