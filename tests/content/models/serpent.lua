-- A skinned and morphing shape for the gallery.
local S, P = require "lib/shapes", require "lib/palette"

return {
  bones = {
    { name = "Coil", at = { 0, 0.3, 0 } },
    { name = "Throat", parent = "Coil", at = { 0, 1, 0 } },
    { name = "Head", parent = "Throat", at = { 0, 1.7, 0 } },
  },
  color = P.teal,
  S.torus { radius = 0.45, thickness = 0.22, at = { 0, 0.22, 0 }, segments = 16, sides = 8 },
  S.loft { { { 0, 0.2, 0 }, 0.26, "Coil" }, { { 0, 1, 0 }, 0.2, "Throat" }, { { 0, 1.7, 0 }, 0.17, "Head" }, steps = 4 },
  { bone = "Head", part = "head",
    S.ellipsoid { { 0.28, 0.24, 0.4 }, at = { 0, 1.8, 0.15 }, color = P.yellow },
    S.sphere { 0.06, at = { -0.17, 1.92, 0.36 }, color = P.black, gloss = 1, mirror = true } },
  blendShapes = { { name = "Swell", part = "head", at = { 0, 1.8, 0.15 }, scale = { 2, 2, 2 } } },
}
