-- The fire brigade: an elephant in a helmet, whose trunk is the hose.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/quadruped").rig {
  leg = 1.7, length = 1.9, width = 1.25, back = 2.2, neck = vec(0, 0.35, 0.85), head = 2, speeds = { walk = 2, trot = 4.5 },
}
local at = rig.at
local TRUNK = { at.Head + { 0, -0.25, 0.72 }, at.Head + { 0, -1, 1.02 }, at.Head + { 0, -1.6, 1.05 }, at.Head + { 0, -2.1, 1.05 } }
A.add_bones(rig, {
  { name = "Trunk", parent = "Head", at = TRUNK[1] }, { name = "TrunkMiddle", parent = "Trunk", at = TRUNK[2] },
  { name = "TrunkTip", parent = "TrunkMiddle", at = TRUNK[3] },
})
local HIDE = "#939DB2"

local ear = {
  at = { -1.15, -0.05, -0.25 }, rotation = { 0, -22, 8 }, bone = "LeftEar",
  S.ellipsoid { { 0.72, 0.9, 0.08 }, segments = 10, rings = 6 },
  S.ellipsoid { { 0.52, 0.68, 0.05 }, at = { 0, 0, 0.05 }, color = P.mix(HIDE, P.pink, 0.7), segments = 10, rings = 6 },
}

local head = {
  at = at.Head, bone = "Head",
  S.ellipsoid { { 0.78, 0.82, 0.82 }, segments = 14 },
  { at = { 0, 0.68, 0.1 }, rotation = { 6, 0, 0 }, color = P.red, gloss = 0.8,
    S.dome { { 0.46, 0.46, 0.5 }, segments = 10 }, S.cylinder { 0.6, 0.05, at = { 0, 0.03, -0.06 }, scale = { 1, 1, 1.2 } },
    S.disc { 0.15, at = { 0, 0.25, 0.47 }, rotation = { -22, 0, 0 }, color = P.gold, segments = 5 } },
  { mirror = true, ear,
    A.eye({ at = { -0.42, 0.16, 0.63 }, rotation = { 0, -26, 0 } }, 0.135, P.darker(HIDE, 0.15), -6),
    S.tube { { -0.38, -0.48, 0.5 }, { -0.5, -0.85, 0.95 }, { -0.54, -0.72, 1.5 }, radius = 0.12, tip = 0.02, color = P.bone, steps = 3, segments = 6 } },
}

local foot = {
  S.cylinder { 0.42, 0.3, top = 0.36, base = { 0, 0, 0 }, segments = 10 },
  each(3, function(i) return S.dome { { 0.11, 0.17, 0.08 }, at = vec(0, 0, 0.38):turned(36 * i - 72), color = P.bone, segments = 6, rings = 2 } end),
}

local body = {
  bones = rig.bones, color = HIDE, head,
  S.loft { { { 0, 2.1, -0.8 }, 0.98, "Pelvis" }, { { 0, 2.12, 0 }, 1.1, "Spine" }, { { 0, 2.2, 0.8 }, 1, "Chest" }, segments = 14 },
  S.loft { { TRUNK[1] + { 0, 0.15, -0.25 }, 0.42, "Head" }, { TRUNK[1] + { 0, -0.2, 0.14 }, 0.32, "Trunk" }, { TRUNK[2], 0.24, "TrunkMiddle" },
           { TRUNK[3], 0.18, "TrunkTip" }, { TRUNK[4] + { 0, 0.14, 0 }, 0.15, color = P.gold }, { TRUNK[4], 0.19 }, steps = 2, caps = "flat" },
  S.limb { { 0, 2.5, -1.65 }, { 0, 1.55, -1.95 }, radius = 0.07, tip = 0.04, bone = "Tail", segments = 5 },
  S.ellipsoid { { 0.09, 0.2, 0.09 }, at = { 0, 1.42, -1.98 }, color = P.charcoal, bone = "Tail", segments = 6 },
  { mirror = true, A.limb(rig, "front", { 0.46, 0.37, 0.35 }, { segments = 10, caps = "none" }),
    A.limb(rig, "hind", { 0.48, 0.38, 0.35 }, { segments = 10 }), A.feet(rig, foot) },
}

local far = {
  bones = rig.bones, color = HIDE,
  S.ellipsoid { { 1.15, 1.15, 1.8 }, at = { 0, 2.15, 0 }, bone = "Spine", segments = 7, rings = 4 }, A.far_ball(0.9, at.Head, "Head"),
  S.loft { { TRUNK[1], 0.36, "Trunk" }, { TRUNK[4], 0.17, "TrunkTip" }, segments = 4, caps = "none" },
  { mirror = true, A.far_limb(rig, "front", 0.5), A.far_limb(rig, "hind", 0.5), A.far_ball({ 0.75, 0.9, 0.1 }, at.Head + ear.at, "LeftEar") },
}

return { rig = rig, body = body, far = far, nozzle = TRUNK[4] }
