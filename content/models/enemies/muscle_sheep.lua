-- The special forces: a sheep that has been sheared, and has never missed a day at the gym, except leg day.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/biped").rig { leg = 1.35, torso = 1.55, neck = 0.15, hips = 0.5, shoulders = 2, arm = 1.5 }
local at = rig.at
local SKIN, WOOL, FACE = "#EBA384", P.white, P.charcoal

local function bulge(radius, place, bone) return S.ellipsoid { radius, at = place, bone = bone, segments = 8, rings = 5 } end
local function wool(radius, place, bone)
  return S.ellipsoid { radius, at = place, bone = bone, color = WOOL, gloss = 0, segments = 7, rings = 4 }
end

local head = {
  at = at.Head + { 0, 0.2, 0.16 }, bone = "Head", color = FACE, gloss = 0,
  S.loft { { { 0, 0.02, 0 }, 0.25 }, { { 0, -0.04, 0.2 }, 0.2 }, { { 0, -0.1, 0.36 }, 0.135 } },
  S.extrude { { -0.06, 0.03 }, { 0.06, 0.03 }, { 0, -0.04 }, depth = 0.05, at = { 0, -0.07, 0.48 }, color = P.pink },
  wool({ 0.24, 0.18, 0.24 }, { 0, 0.26, 0 }), wool(0.26, { 0, 0.05, -0.16 }),
  { mirror = true, wool(0.15, { -0.18, 0.19, 0 }),
    A.eye({ at = { -0.125, 0.09, 0.21 }, rotation = { 0, -22, 0 } }, 0.075, FACE, 20),
    S.ellipsoid { { 0.19, 0.065, 0.09 }, at = { -0.38, -0.02, 0 }, rotation = { 0, 0, 20 }, segments = 6, rings = 3 } },
}

local arm = {
  A.limb(rig, "arm", { 0.28, 0.2, 0.14 }, { segments = 6, caps = "none" }),
  bulge({ 0.42, 0.38, 0.4 }, at.LeftUpperArm + { 0, 0.02, 0 }, "LeftUpperArm"),
  bulge({ 0.31, 0.36, 0.37 }, at.LeftUpperArm:lerp(at.LeftForearm, 0.6) + { 0, 0, 0.05 }, "LeftUpperArm"),
  bulge({ 0.26, 0.36, 0.26 }, at.LeftForearm:lerp(at.LeftHand, 0.35), "LeftForearm"),
  wool({ 0.25, 0.13, 0.25 }, at.LeftHand + { 0, 0.05, 0 }, "LeftHand"),
  S.box { { 0.3, 0.32, 0.34 }, at = at.LeftHand + { 0, -0.17, 0 }, bevel = 0.08, bone = "LeftHand", color = FACE },
}

local body = {
  bones = rig.bones, color = SKIN, gloss = 0.6, head,
  S.loft { { { 0, 1.5, 0 }, { 0.36, 0.28 }, "Pelvis" }, { { 0, 1.9, 0 }, { 0.44, 0.31 }, "Spine" }, { { 0, 2.45, -0.04 }, { 0.86, 0.42 }, "Chest" },
           { { 0, 2.8, -0.05 }, { 0.78, 0.36 } }, { { 0, 3.1, 0 }, { 0.22, 0.2 }, "Neck" }, caps = "none", segments = 10 },
  each(6, function(i) return wool(0.26, vec(0, 1.42, 0.24):turned(60 * i) * { 1.3, 1, 0.9 }, "Pelvis") end),
  S.disc { 0.13, at = { 0, 1.47, 0.49 }, color = P.gold, segments = 5, bone = "Pelvis" },
  { mirror = true, arm,
    bulge({ 0.41, 0.31, 0.25 }, { -0.35, 2.55, 0.27 }, "Chest"),
    each(3, function(i)
      return S.dome { { 0.14, 0.105, 0.11 }, axis = "z", at = { -0.13, 1.58 + 0.19 * i, 0.23 + 0.02 * i }, bone = "Spine", segments = 6, rings = 2 }
    end),
    A.limb(rig, "leg", { 0.13, 0.075, 0.06 }, { segments = 6, caps = "none", color = FACE }),
    { at = { at.LeftFoot.x, 0, 0 }, bone = "LeftFoot", A.hoof(0.13, 0.17, P.black) } },
}

local far = {
  bones = rig.bones,
  S.loft { { { 0, 1.5, 0 }, 0.36, "Pelvis" }, { { 0, 2.7, 0 }, { 1.1, 0.5 }, "Chest" }, { { 0, 3.1, 0 }, 0.15 }, segments = 6, caps = "none", color = SKIN },
  A.far_ball({ 0.58, 0.3, 0.48 }, { 0, 1.42, 0 }, "Pelvis", WOOL), A.far_ball(0.3, head.at + { 0, 0.15, -0.05 }, "Head", WOOL),
  A.far_ball({ 0.22, 0.22, 0.32 }, head.at + { 0, -0.05, 0.2 }, "Head", FACE),
  { mirror = true, A.far_limb(rig, "arm", 0.4, SKIN), A.far_limb(rig, "leg", 0.12, FACE) },
}

local cap = { at = head.at + { 0, 0.38, 0.03 }, bone = "Head", A.cap(0.22) }
local baton = { at = at.RightHand + { 0, -0.17, 0 }, bone = "RightHand", color = P.white,
                S.limb { { 0, 0, -0.3 }, { 0, 0, 1 }, radius = 0.05, tip = 0.08, segments = 6 } }

return { rig = rig, body = body, far = far, cap = cap, baton = baton }
