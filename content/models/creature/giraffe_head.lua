-- The giraffe's head, about its own middle.

local S, P = require "lib/shapes", require "lib/palette"
local pieces = require "models/creature/skin_pieces"

local COAT, PATCH = "#F2CD7C", "#A85F2E"

return {
  bone = "Head", color = COAT, rotation = { 10, 0, 0 }, scale = 1.15,
  S.loft { { { 0, 0.03, 0 }, 0.092 }, { { 0, 0.035, 0.08 }, 0.098 }, { { 0, 0, 0.2 }, 0.062, color = P.tan },
           { { 0, -0.012, 0.29 }, { 0.066, 0.058 } }, segments = 12, along = { 0, 0, 1 } },
  S.limb { { 0, -0.032, 0.22 }, { 0, -0.036, 0.335 }, radius = { 0.062, 0.005 }, tip = { 0.045, 0.005 }, color = P.darkBrown },
  { mirror = true,
    S.ellipsoid { { 0.012, 0.008, 0.018 }, at = { -0.028, 0.028, 0.315 }, color = P.darkBrown, segments = 6 },
    pieces.eye({ at = { -0.078, 0.068, 0.1 }, rotation = { 0, -52, 0 } }, P.white, PATCH),
    S.limb { { -0.036, 0.1, 0.02 }, { -0.05, 0.23, -0.02 }, radius = 0.02, tip = 0.014 },
    S.sphere { 0.028, at = { -0.051, 0.24, -0.023 }, color = P.darkBrown, segments = 8 },
    { at = { -0.145, 0.1, -0.03 }, rotation = { 0, -10, -20 },
      S.ellipsoid { { 0.078, 0.038, 0.016 } }, S.ellipsoid { { 0.052, 0.022, 0.01 }, at = { 0, 0, 0.01 }, color = P.peach } } },
}
