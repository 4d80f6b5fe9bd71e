-- The marksman: a rabbit in a flak vest, with a carrot the size of itself on its shoulder.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/biped").rig { leg = 0.45, torso = 0.62, neck = 0.05, hips = 0.36, shoulders = 0.56, arm = 0.42 }
A.add_bones(rig, { { name = "LeftEar", parent = "Head", at = { -0.13, 1.58, -0.03 } } })

local FUR = P.white
local MUZZLE = vec(0.45, 1.12, 0.95)

local head = {
  at = rig.at.Head + { 0, 0.22, 0.02 }, bone = "Head",
  S.ellipsoid { { 0.29, 0.27, 0.27 }, segments = 10, rings = 6 },
  S.extrude { { -0.045, 0.025 }, { 0.045, 0.025 }, { 0, -0.03 }, depth = 0.05, at = { 0, -0.03, 0.3 }, color = P.coral },
  { mirror = true,
    S.ellipsoid { { 0.1, 0.075, 0.09 }, at = { -0.07, -0.1, 0.225 }, segments = 6, rings = 4 },
    S.box { { 0.044, 0.1, 0.02 }, at = { -0.026, -0.2, 0.26 }, color = P.butter },
    A.eye({ at = { -0.125, 0.06, 0.21 }, rotation = { 0, -18, 0 } }, 0.066, P.pink, 14),
    each(2, function(i) return S.quad { { 0.24, 0.008 }, at = { -0.26, -0.14 + 0.04 * i, 0.26 }, rotation = { 0, 0, 33 - 22 * i }, color = P.grey, twoSided = true } end) },
}

local EAR = { at = rig.at.LeftEar, rotation = { 0, -10, 10 }, bone = "LeftEar" }
local ear = with(EAR, {
  S.ellipsoid { { 0.095, 0.36, 0.045 }, at = { 0, 0.3, 0 }, segments = 6, rings = 5 },
  S.ellipsoid { { 0.055, 0.26, 0.02 }, at = { 0, 0.32, 0.03 }, color = P.pink, segments = 4, rings = 4 },
})

local carrot = {
  at = MUZZLE, bone = "Chest", color = P.orange,
  S.lathe { { 0, -1.38, P.orange }, { 0.16, -1.3 }, { 0.17, -0.95, P.terracotta }, { 0.166, -0.92, P.orange }, { 0.125, -0.55, P.terracotta },
            { 0.12, -0.52, P.orange }, { 0.05, -0.1, P.iron }, { 0.065, -0.1, P.iron }, { 0.065, 0, P.black }, axis = "z", segments = 7 },
  S.box { { 0.07, 0.08, 0.3 }, at = { 0, 0.2, -0.7 }, color = P.charcoal },
  S.box { { 0.06, 0.22, 0.08 }, at = { -0.04, -0.2, -0.6 }, color = P.charcoal },
  S.around(3, S.limb { { 0, 0.02, -1.32 }, { 0, 0.24, -1.75 }, radius = 0.03, tip = 0.09, color = P.leaf, segments = 3, caps = "flat" }, "z"),
}

local body = {
  bones = rig.bones, color = FUR, head, carrot,
  S.loft { { { 0, 0.52, 0 }, { 0.3, 0.28 }, "Pelvis" }, { { 0, 0.6, 0 }, { 0.33, 0.3 }, color = P.navy }, { { 0, 0.74, 0 }, { 0.315, 0.285 }, "Spine", color = P.yellow },
           { { 0, 0.8, 0 }, { 0.3, 0.27 }, color = P.navy }, { { 0, 1, 0 }, { 0.22, 0.2 }, "Chest" } },
  S.sphere { 0.14, at = { 0, 0.48, -0.34 }, segments = 6, rings = 4, bone = "Pelvis" },
  { mirror = true, ear,
    A.limb(rig, "arm", { 0.08, 0.07, 0.08 }, { segments = 5 }),
    A.limb(rig, "leg", { 0.17, 0.1, 0.07 }, { segments = 5, caps = "none" }),
    S.dome { { 0.11, 0.13, 0.27 }, at = { -0.19, 0, 0.14 }, bone = "LeftFoot", segments = 6, rings = 2 } },
}

local far = {
  bones = rig.bones,
  A.far_ball({ 0.34, 0.42, 0.32 }, { 0, 0.72, 0 }, "Spine", P.navy), A.far_ball(0.3, head.at, "Head", FUR),
  S.limb { MUZZLE - { 0, 0, 1.35 }, MUZZLE, radius = 0.19, tip = 0.04, color = P.orange, bone = "Chest", segments = 4, caps = "flat" },
  { mirror = true, A.far_limb(rig, "leg", 0.17, FUR),
    with(EAR, { S.ellipsoid { { 0.12, 0.38, 0.06 }, at = { 0, 0.3, 0 }, color = FUR, segments = 4, rings = 2 } }) },
}

local cap = { at = rig.at.Head + { 0, 0.44, 0.08 }, bone = "Head", A.cap(0.17) }

local dot = { S.sphere { 0.09, color = P.red, glow = 1, segments = 6, rings = 3 } }

return { rig = rig, body = body, far = far, cap = cap, dot = dot, muzzle = MUZZLE }
