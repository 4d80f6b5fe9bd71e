-- The koala, at a size that its prefab multiplies. It has been woken up, and it has laser eyes.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/biped").rig { leg = 0.45, torso = 0.75, neck = 0.04, hips = 0.5, shoulders = 0.8, arm = 0.6 }
local FUR, PALE = "#A3A5B3", P.white
local FACE = rig.at.Head + { 0, 0.3, 0.06 }
local EYE = vec(-0.215, 0.07, 0.335)

local ear = {
  at = { -0.5, 0.27, -0.02 }, rotation = { 0, -12, 0 },
  S.ellipsoid { { 0.27, 0.26, 0.1 } },
  S.ellipsoid { { 0.17, 0.16, 0.05 }, at = { 0, -0.02, 0.07 }, color = P.pink, segments = 10 },
  each(6, function(i)
    return { rotation = { 0, 0, 25 * i + 20 }, S.limb { { 0, 0.16, 0.07 }, { 0, 0.35, 0.05 }, radius = 0.06, tip = 0.012, color = PALE, segments = 4 } }
  end),
}

local head = {
  at = FACE, bone = "Head",
  S.ellipsoid { { 0.47, 0.39, 0.39 }, segments = 16 },
  S.ellipsoid { { 0.105, 0.17, 0.1 }, at = { 0, -0.04, 0.38 }, color = P.charcoal, gloss = 0.7 },
  S.ellipsoid { { 0.15, 0.08, 0.1 }, at = { 0, -0.25, 0.25 }, color = PALE, segments = 8 },
  S.box { { 0.13, 0.012, 0.03 }, at = { 0, -0.245, 0.34 }, color = P.charcoal },
  S.limb { { 0.04, -0.25, 0.33 }, { 0.2, -0.27, 0.42 }, radius = 0.008, color = P.brown, segments = 4 },
  S.ellipsoid { { 0.12, 0.045, 0.012 }, at = { 0.28, -0.3, 0.44 }, rotation = { 0, -10, -25 }, color = P.leaf, segments = 6 },
  { mirror = true, ear, A.eye({ at = EYE, rotation = { 0, -20, 0 } }, 0.062, P.darker(FUR), 4) },
}

local function claws(place, bone)
  return with(place, { bone = bone, S.row(3, { 0.06, 0, 0 }, S.cone { 0.026, 0.1, axis = "z", color = P.charcoal, segments = 5 }) })
end

local body = {
  bones = rig.bones, color = FUR, head,
  S.loft { { { 0, 0.58, 0 }, { 0.46, 0.42 }, "Pelvis" }, { { 0, 0.8, 0 }, { 0.46, 0.41 }, "Spine" }, { { 0, 1.08, 0 }, { 0.36, 0.32 }, "Chest" }, segments = 14 },
  S.ellipsoid { { 0.32, 0.38, 0.2 }, at = { 0, 0.72, 0.26 }, color = PALE, bone = "Spine" },
  { mirror = true,
    A.limb(rig, "arm", { 0.15, 0.135, 0.115 }), A.limb(rig, "leg", { 0.22, 0.17, 0.14 }, { caps = "none" }),
    S.dome { { 0.16, 0.14, 0.22 }, at = { -0.25, 0, 0.06 }, bone = "LeftFoot", segments = 10 },
    claws({ at = { -0.25, 0.035, 0.29 } }, "LeftFoot"),
    claws({ at = rig.at.LeftHand + { 0, -0.13, 0 }, rotation = { 90, 90, 0 } }, "LeftHand") },
}

local far = {
  bones = rig.bones,
  S.ellipsoid { { 0.47, 0.6, 0.43 }, at = { 0, 0.75, 0 }, bone = "Spine", color = FUR, segments = 8, rings = 5 },
  { at = FACE, bone = "Head", color = FUR, S.ellipsoid { { 0.47, 0.39, 0.39 }, segments = 8, rings = 5 },
    A.far_ball({ 0.11, 0.17, 0.1 }, { 0, -0.04, 0.38 }, "Head", P.charcoal),
    { mirror = true, A.far_ball({ 0.3, 0.28, 0.1 }, ear.at, "Head", FUR) } },
  { mirror = true, A.far_limb(rig, "arm", 0.17, FUR), A.far_limb(rig, "leg", 0.22, FUR) },
}

return { rig = rig, body = body, far = far, eye = FACE + EYE + { 0, 0, 0.05 } }
