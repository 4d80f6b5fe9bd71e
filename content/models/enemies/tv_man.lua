-- A commuter with a television for a head. The set is a model of its own, whose second material is the screen.

local S, P = require "lib/shapes", require "lib/palette"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/biped").rig { height = 1.9 }
local at = rig.at
local SUIT = P.purple

local body = {
  bones = rig.bones, color = SUIT,
  S.loft { { { 0, 0.86, 0 }, { 0.2, 0.14 }, "Pelvis" }, { { 0, 1.1, 0 }, { 0.18, 0.13 }, "Spine" }, { { 0, 1.44, 0 }, { 0.24, 0.14 }, "Chest" },
           { { 0, 1.52, 0 }, { 0.14, 0.1 } }, caps = "flat", square = 0.4 },
  S.cylinder { 0.05, 0.14, base = { 0, 1.5, 0 }, color = P.steel, bone = "Neck", segments = 6 },
  { bone = "Chest",
    S.polygon { { -0.09, 1.5 }, { 0.09, 1.5 }, { 0, 1.18 }, at = { 0, 0, 0.143 }, color = P.white },
    S.polygon { { -0.02, 1.49 }, { 0.02, 1.49 }, { 0.035, 1.24 }, { 0, 1.18 }, { -0.035, 1.24 }, at = { 0, 0, 0.148 }, color = P.red } },
  S.tube { { 0, 0.95, -0.12 }, { 0, 0.75, -0.3 }, { 0, 0.55, -0.34 }, { 0, 0.5, -0.5 }, radius = 0.014, color = P.black, segments = 4, steps = 2, bone = "Pelvis" },
  { at = { 0, 0.5, -0.54 }, bone = "Pelvis", S.box { { 0.09, 0.06, 0.09 }, color = P.black },
    { mirror = true, S.box { { 0.012, 0.03, 0.07 }, at = { -0.022, 0, -0.08 }, color = P.gold } } },
  { mirror = true,
    A.limb(rig, "arm", { 0.07, 0.058, 0.05 }, { segments = 6 }), A.limb(rig, "leg", { 0.1, 0.075, 0.06 }, { segments = 6, caps = "none" }),
    S.ellipsoid { { 0.05, 0.08, 0.065 }, at = at.LeftHand + { 0, -0.07, 0 }, color = P.white, bone = "LeftHand", segments = 6, rings = 4 },
    S.dome { { 0.075, 0.11, 0.17 }, at = { at.LeftFoot.x, 0, 0.06 }, color = P.black, gloss = 0.8, bone = "LeftFoot", segments = 8, rings = 2 } },
}

-- About the Head bone.
local set = {
  at = { 0, 0.27, 0 },
  S.box { { 0.78, 0.58, 0.4 }, at = { 0, 0, 0.04 }, bevel = 0.04, color = P.wood },
  S.box { { 0.56, 0.42, 0.2 }, at = { 0, 0, -0.24 }, bevel = 0.05, color = P.darkBrown },
  S.quad { { 0.7, 0.5 }, at = { 0, 0, 0.242 }, color = P.cream },
  S.quad { { 0.55, 0.45 }, at = { 0.06, 0, 0.246 }, color = P.black },
  S.quad { { 0.52, 0.42 }, at = { 0.06, 0, 0.25 }, color = "#FFFFFF", slot = 1 },
  each(2, function(i) return S.cylinder { 0.04, 0.04, axis = "z", at = { -0.285, 0.28 - 0.12 * i, 0.26 }, color = P.charcoal, segments = 8 } end),
  each(4, function(i) return S.quad { { 0.09, 0.014 }, at = { -0.285, -0.05 - 0.04 * i, 0.246 }, color = P.brown } end),
  S.dome { 0.08, at = { 0, 0.29, 0 }, color = P.charcoal, segments = 8, rings = 2 },
  { mirror = true, color = P.steel, S.limb { { 0, 0.33, 0 }, { -0.25, 0.72, 0 }, radius = 0.01, segments = 4, caps = "none" },
    S.sphere { 0.028, at = { -0.25, 0.72, 0 }, color = P.red, segments = 6, rings = 3 } },
}

local far = {
  bones = rig.bones,
  S.box { { 0.42, 0.66, 0.26 }, at = { 0, 1.19, 0 }, color = SUIT, bone = "Spine" },
  { mirror = true, A.far_limb(rig, "arm", 0.08, SUIT), A.far_limb(rig, "leg", 0.11, SUIT) },
}

return { rig = rig, body = body, far = far, set = { set } }
