-- The bear skin.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local pieces, rig = require "models/creature/skin_pieces", require "models/creature/deer_rig"

local COAT, MUZZLE = P.brown, P.tan
local PAWS = P.mix(COAT, P.darkBrown, 0.6)
local HEAD = vec(0, 1.17, 0.79)

local barrel = require("lib/rigs/barrel") {
  { -0.42, 0.86, 0.31, 0.33, "Pelvis" }, { -0.25, 0.85, 0.35, 0.38, "Pelvis" }, { -0.02, 0.82, 0.36, 0.39, "Spine" },
  { 0.22, 0.88, 0.335, 0.42, "Chest" }, { 0.38, 0.89, 0.29, 0.35, "Chest" },
}

local function socks(t) return t > 0.7 and PAWS or nil end

local head = {
  at = HEAD, bone = "Head",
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

return {
  bones = rig.bones,
  color = COAT,
  barrel.skin { steps = 2 },
  S.loft { { rig.at.Neck + { 0, -0.02, 0 }, { 0.26, 0.29 }, "Chest" }, { { 0, 1.06, 0.6 }, 0.23, "Neck" },
           { HEAD + { 0, -0.03, -0.06 }, 0.18, "Head" }, segments = 12 },
  S.ellipsoid { { 0.17, 0.19, 0.09 }, at = { 0, 0.82, 0.615 }, rotation = { 12, 0, 0 }, color = MUZZLE, bone = "Chest" },
  S.sphere { 0.08, at = { 0, 0.98, -0.72 }, bone = "Pelvis", segments = 8 },
  head,
  { mirror = true,
    pieces.leg("front", { 0.17, 0.2, 0.125, 0.1 }, 0.09, 10, socks),
    pieces.leg("hind", { 0.2, 0.25, 0.13, 0.1 }, 0.095, 10, socks),
    pieces.feet(0.092, pieces.paw(0.122, PAWS, P.bone)) },
}
