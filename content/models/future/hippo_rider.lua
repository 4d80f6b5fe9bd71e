-- The marksman's tank: a hippo, with the rabbit standing in a hatch on its back.
local S, P, N, vec = require "lib/shapes", require "lib/palette", require "lib/city/neon", require "lib/vec"
local A, refit, rabbit = require "models/enemies/anatomy", require "models/future/refit", require "models/enemies/rabbit"

local rig = require("lib/rigs/quadruped").rig { leg = 0.6, length = 1.4, width = 0.9, back = 0.95, neck = vec(0, 0.08, 0.6), head = 0.9 }
local HIDE, HATCH = "#9484C4", vec(0, 1.25, -0.15)

local function rider(model) return { at = HATCH, bone = "Spine", refit.statue(model) } end

local head = {
  at = rig.at.Head, bone = "Head",
  S.ellipsoid { { 0.44, 0.42, 0.45 }, segments = 8, rings = 4 },
  S.box { { 0.9, 0.46, 0.7 }, at = { 0, -0.05, 0.55 }, bevel = 0.18, color = P.lighter(HIDE, 0.15) },
  S.box { { 0.78, 0.2, 0.66 }, at = { 0, -0.35, 0.5 }, color = P.pink, bone = "Jaw" },
  { mirror = true, A.eye({ at = { -0.22, 0.33, 0.24 } }, 0.1, HIDE, 10),
    S.ellipsoid { { 0.09, 0.13, 0.05 }, at = { -0.32, 0.42, -0.12 }, segments = 5, rings = 3 },
    S.disc { 0.07, at = { -0.2, 0.185, 0.68 }, facing = "up", color = N.ink, segments = 5 },
    S.cone { 0.06, 0.26, base = { -0.33, -0.27, 0.86 }, color = P.white, segments = 4, bone = "Jaw" } },
}

local hatch = S.lathe { { 0.62, 0, P.navy }, { 0.5, 0.42, N.blue }, { 0.48, 0.54 }, at = HATCH, bone = "Spine", color = P.navy, segments = 8, glow = 0.4 }

local body = {
  bones = rig.bones, color = HIDE, head, hatch, rider(rabbit.body),
  S.loft { { { 0, 0.95, -0.55 }, { 0.72, 0.62 }, "Pelvis" }, { { 0, 0.92, 0 }, { 0.78, 0.66 }, "Spine" }, { { 0, 0.97, 0.6 }, { 0.62, 0.56 }, "Chest" }, belly = P.pink, bellyLine = -0.7 },
  { mirror = true, A.limb(rig, "front", { 0.26, 0.22, 0.22 }, { segments = 5, caps = "none" }), A.limb(rig, "hind", { 0.3, 0.22, 0.22 }, { segments = 5, caps = "none" }),
    A.feet(rig, S.cylinder { 0.26, 0.14, base = { 0, 0, 0 }, color = N.blue, glow = 1, segments = 5 }),
    S.box { { 0.12, 0.45, 1 }, at = { -0.77, 1.05, 0 }, rotation = { 0, 0, -10 }, color = P.navy, bone = "Spine" },
    S.box { { 0.14, 0.08, 0.85 }, at = { -0.78, 1.05, 0 }, color = N.pink, glow = 1, bone = "Spine" } },
}

local far = {
  bones = rig.bones, rider(rabbit.far), A.far_ball({ 0.85, 0.7, 1.25 }, { 0, 0.95, 0 }, "Spine", HIDE),
  A.far_ball({ 0.52, 0.42, 0.75 }, rig.at.Head + { 0, 0, 0.3 }, "Head", HIDE),
  { mirror = true, A.far_limb(rig, "front", 0.27, HIDE), A.far_limb(rig, "hind", 0.27, HIDE) },
}

return { rig = rig, body = body, far = far, cap = rider(rabbit.cap), muzzle = HATCH + rabbit.muzzle }
