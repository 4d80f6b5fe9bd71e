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

local head = { at = HEAD, require "models/creature/bear_head" }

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
