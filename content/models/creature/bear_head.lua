-- The bear's head, about its own middle.

local S, P = require "lib/shapes", require "lib/palette"
local pieces = require "models/creature/skin_pieces"

local COAT, MUZZLE = P.brown, P.tan
local PAWS = P.mix(COAT, P.darkBrown, 0.6)

return {
  bone = "Head", color = COAT,
  S.ellipsoid { { 0.225, 0.205, 0.21 }, segments = 14 },
  S.limb { { 0, -0.04, 0.12 }, { 0, -0.055, 0.26 }, radius = { 0.115, 0.1 }, tip = { 0.082, 0.068 }, color = MUZZLE, segments = 12 },
  S.ellipsoid { { 0.052, 0.036, 0.036 }, at = { 0, -0.018, 0.315 }, color = P.black, gloss = 0.8 },
  S.limb { { 0, -0.04, 0.328 }, { 0, -0.085, 0.318 }, radius = 0.005, color = P.black, segments = 4 },
  { mirror = true,
    S.tube { { 0, -0.085, 0.318 }, { -0.048, -0.096, 0.292 }, { -0.078, -0.1, 0.22 }, radius = 0.005, color = P.black, segments = 4 },
    S.ellipsoid { { 0.12, 0.12, 0.13 }, at = { -0.135, -0.075, 0 }, segments = 10 },
    pieces.eye({ at = { -0.092, 0.07, 0.175 }, rotation = { 0, -24, 0 }, scale = 0.9 }, P.white, PAWS),
    pieces.round_ear({ at = { -0.16, 0.18, -0.02 }, rotation = { 0, -15, 0 } }, 0.08, COAT, MUZZLE) },
}
