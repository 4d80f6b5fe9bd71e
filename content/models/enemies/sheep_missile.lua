-- A lamb with fins and a helmet. It flies along +Z, and its middle is the origin.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local FACE = P.charcoal

return {
  each(5, function(i)
    local around = math.rad(72 * i)
    return S.ellipsoid { { 0.26, 0.26, 0.42 }, at = vec(math.sin(around), math.cos(around), 0) * 0.17, color = P.white, segments = 6, rings = 4 }
  end),
  S.limb { { 0, 0.02, 0.45 }, { 0, -0.05, 0.72 }, radius = 0.19, tip = 0.11, color = FACE, segments = 7 },
  S.dome { 0.22, at = { 0, 0.1, 0.42 }, color = P.red, gloss = 0.8, segments = 8, rings = 2 },
  S.cylinder { 0.24, 0.35, top = 0.17, axis = "z", at = { 0, 0, -0.52 }, color = P.iron, segments = 8 },
  S.around(3, S.extrude { { -0.2, 0.2 }, { -0.6, 0.62 }, { -0.85, 0.62 }, { -0.68, 0.15 }, axis = "x", depth = 0.04, color = P.red }, "z"),
  { mirror = true, color = FACE,
    A.eye({ at = { -0.1, 0.07, 0.62 }, rotation = { 0, -25, 0 } }, 0.065, FACE, -15),
    S.ellipsoid { { 0.15, 0.04, 0.07 }, at = { -0.29, 0.03, 0.42 }, rotation = { 0, -30, 0 }, segments = 5, rings = 2 },
    S.limb { { -0.17, -0.26, 0.25 }, { -0.2, -0.3, 0.75 }, radius = 0.045, segments = 4, caps = "flat" } },
}
