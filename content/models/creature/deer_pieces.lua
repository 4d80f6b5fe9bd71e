-- What all of the deer's bodies share: its colours, its head (about the Head bone, with Jaw and ears) and a hoof.

local S, P = require "lib/shapes", require "lib/palette"
local pieces = require "models/creature/skin_pieces"

local COAT, PALE, DARK = "#C9803F", P.white, P.brown

local ear = {
  at = { -0.085, 0.115, -0.02 }, rotation = { 0, -12, 62 }, bone = "LeftEar",
  S.loft { { { 0, 0, 0 }, 0.02 }, { { 0, 0.09, 0 }, { 0.055, 0.022 } }, { { 0, 0.165, 0 }, { 0.036, 0.015 }, color = DARK },
           { { 0, 0.215, 0 }, 0.004 }, steps = 2 },
  S.ellipsoid { { 0.034, 0.066, 0.012 }, at = { 0, 0.1, 0.014 }, color = P.peach, segments = 8 },
}

-- Half-lidded: it has seen all this before.
local eye = pieces.eye({ at = { -0.083, 0.078, 0.105 }, rotation = { 0, -48, 0 } }, PALE, P.mix(COAT, DARK, 0.45))

local head = {
  bone = "Head", color = COAT, scale = 1.15,
  S.loft { { { 0, 0.04, 0 }, { 0.1, 0.102 } }, { { 0, 0.042, 0.08 }, { 0.105, 0.105 } },
           { { 0, 0.015, 0.175 }, { 0.068, 0.068 } }, { { 0, -0.003, 0.255 }, { 0.054, 0.05 }, color = PALE },
           { { 0, -0.008, 0.29 }, { 0.051, 0.045 } }, segments = 12, belly = PALE, bellyLine = -0.72, along = { 0, 0, 1 } },
  S.box { { 0.066, 0.042, 0.04 }, at = { 0, 0.012, 0.322 }, bevel = 0.016, segments = 2, color = P.black, gloss = 0.8 },
  S.limb { { 0, -0.04, 0.11 }, { 0, -0.05, 0.275 }, radius = { 0.052, 0.032 }, tip = { 0.036, 0.02 }, color = PALE, bone = "Jaw" },
  S.limb { { 0, -0.036, 0.18 }, { 0, -0.041, 0.285 }, radius = { 0.053, 0.006 }, tip = { 0.042, 0.006 }, color = P.darkBrown },
  { mirror = true, ear, eye },
}

local hoof = {
  S.limb { { 0, 0.095, 0 }, { 0, 0.055, 0.008 }, radius = 0.028, color = PALE, caps = "none" },
  -- Not a mirror, which would hang one half on the other leg's bone.
  each({ -1, 1 }, function(side)
    return S.box { { 0.034, 0.062, 0.088 }, base = { 0.019 * side, 0, 0.018 }, taper = { 0.85, 0.68 }, lean = { -0.003 * side, -0.012 },
                   bevel = 0.007, color = P.darkBrown, gloss = 0.3 }
  end),
}

return { COAT = COAT, PALE = PALE, DARK = DARK, head = head, hoof = hoof }
