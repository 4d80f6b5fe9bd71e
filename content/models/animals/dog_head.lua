-- The dog's head, about its own middle.

local S, P = require "lib/shapes", require "lib/palette"

local COAT, FRONT = P.orange, P.white

return {
  bone = "Head", color = COAT,
  S.ellipsoid { { 0.135, 0.12, 0.125 }, segments = 14 },
  S.limb { { 0, -0.035, 0.07 }, { 0, -0.04, 0.175 }, radius = { 0.066, 0.055 }, tip = { 0.042, 0.036 }, color = FRONT, segments = 10 },
  S.ellipsoid { { 0.027, 0.02, 0.02 }, at = { 0, -0.018, 0.207 }, color = P.black, gloss = 0.8, segments = 8 },
  S.ellipsoid { { 0.025, 0.01, 0.045 }, at = { 0, -0.088, 0.16 }, rotation = { 35, 0, 0 }, color = P.coral, bone = "Jaw", segments = 8 },
  { mirror = true,
    S.ellipsoid { { 0.075, 0.062, 0.075 }, at = { -0.068, -0.048, 0.04 }, color = FRONT, segments = 10 },
    S.ellipsoid { { 0.018, 0.02, 0.012 }, at = { -0.055, 0.03, 0.108 }, rotation = { 0, -25, 0 }, color = P.black, gloss = 1, segments = 8 },
    S.ellipsoid { { 0.02, 0.012, 0.012 }, at = { -0.046, 0.07, 0.089 }, color = FRONT, segments = 6 },
    { at = { -0.078, 0.135, -0.01 }, rotation = { 8, -12, 16 }, bone = "LeftEar", scale = { 1, 1, 0.55 },
      S.cone { 0.058, 0.125, segments = 8 },
      S.cone { 0.036, 0.085, at = { 0, -0.008, 0.03 }, color = P.pink, segments = 6 } } },
}
