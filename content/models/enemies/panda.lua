-- The patrol car: a panda that wears one as a tortoise wears its shell, and runs.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/quadruped").rig {
  leg = 0.7, length = 1.5, width = 1.1, back = 0.9, neck = vec(0, 0.2, 0.75), head = 0.7, speeds = { run = 10 },
}
local FUR, INK = P.white, P.black

local head = {
  at = rig.at.Head, bone = "Head", color = FUR,
  S.ellipsoid { { 0.5, 0.43, 0.42 }, segments = 12, rings = 7 },
  S.ellipsoid { { 0.21, 0.15, 0.18 }, at = { 0, -0.14, 0.35 }, segments = 8, rings = 4 },
  S.extrude { { -0.085, 0.04 }, { 0.085, 0.04 }, { 0, -0.055 }, depth = 0.07, at = { 0, -0.085, 0.51 }, color = INK, gloss = 0.7 },
  S.box { { 0.16, 0.016, 0.04 }, at = { 0, -0.2, 0.495 }, color = INK },
  { mirror = true, color = INK,
    S.ellipsoid { { 0.16, 0.16, 0.08 }, at = { -0.36, 0.36, -0.02 }, bone = "LeftEar", segments = 8, rings = 4 },
    S.ellipsoid { { 0.12, 0.165, 0.06 }, at = { -0.2, 0.04, 0.35 }, rotation = { -6, -24, -26 }, segments = 8, rings = 4 },
    A.eye({ at = { -0.185, 0.07, 0.385 }, rotation = { 0, -12, 0 } }, 0.06, INK, 8) },
}

local function beacon(x, color) return S.box { { 0.4, 0.17, 0.26 }, base = { x, 1.78, -0.25 }, taper = { 0.85, 0.7 }, color = color, glow = 1 } end

local body = {
  bones = rig.bones, head,
  S.loft { { { 0, 0.92, 0.9 }, 0.42, "Chest" }, { rig.at.Head + { 0, -0.06, -0.15 }, 0.34, "Head" }, color = INK, caps = "none" },
  S.sphere { 0.17, at = { 0, 0.85, -1.36 }, color = FUR, bone = "Spine", segments = 6, rings = 4 },
  { bone = "Spine", beacon(-0.22, P.red), beacon(0.22, P.blue) },
  { mirror = true, color = INK,
    A.limb(rig, "front", { 0.25, 0.2, 0.17 }, { segments = 6, caps = "none" }),
    A.limb(rig, "hind", { 0.27, 0.21, 0.17 }, { segments = 6, caps = "none" }),
    A.feet(rig, S.dome { { 0.2, 0.2, 0.27 }, at = { 0, 0, 0.06 }, segments = 6, rings = 2 }) },
}

local hull = { { 1.5, 0.62, 2.55 }, base = { 0, 0.55, 0 } }
local cabin = { { 1.34, 0.52, 1.55 }, base = { 0, 1.17, -0.2 }, taper = { 0.84, 0.66 }, lean = { 0, -0.05 }, color = P.darkGlass, gloss = 0.8 }

-- Its paint is white, so that a material can give it another.
local car = {
  bone = "Spine", color = P.white, gloss = 0.5,
  S.box(with(hull, { bevel = 0.12 })), S.box(cabin),
  S.box { { 1.2, 0.1, 1.12 }, base = { 0, 1.68, -0.25 }, bevel = 0.04 },
  each({ -1.3, 1.3 }, function(z) return S.box { { 1.56, 0.14, 0.16 }, at = { 0, 0.6, z }, color = P.iron } end),
  { mirror = true,
    S.limb { { -0.67, 1.17, -0.2 }, { -0.57, 1.7, -0.25 }, radius = 0.05, segments = 4, caps = "none" },
    S.box { { 0.18, 0.12, 0.06 }, at = { -0.82, 1.24, 0.5 }, color = INK },
    S.disc { 0.12, at = { -0.55, 0.92, 1.28 }, color = P.lamp, glow = 1, segments = 8 },
    S.quad { { 0.26, 0.14 }, at = { -0.47, 0.95, -1.28 }, facing = "back", color = P.red, glow = 0.7 },
    each(14, function(i)
      return S.quad { { 0.16, 0.12 }, at = { -0.755, i % 2 == 0 and 0.99 or 0.87, 0.16 * i - 1.2 }, facing = "left", color = INK }
    end),
    each({ -0.78, 0.75 }, function(z)
      return S.polygon { { -0.34, 0 }, { -0.22, 0.22 }, { 0.22, 0.22 }, { 0.34, 0 }, at = { -0.755, 0.56, z }, facing = "left", color = INK }
    end) },
}

local far = {
  bones = rig.bones,
  A.far_ball({ 0.52, 0.45, 0.48 }, rig.at.Head, "Head", FUR),
  S.box { { 0.8, 0.17, 0.26 }, base = { 0, 1.7, -0.25 }, color = P.red, glow = 1, bone = "Spine" },
  { mirror = true,
    { at = rig.at.Head, bone = "Head", color = INK,
      S.disc { 0.16, at = { -0.36, 0.36, 0 }, segments = 5, twoSided = true }, S.disc { 0.13, at = { -0.19, 0.04, 0.44 }, segments = 5 } },
    A.far_limb(rig, "front", 0.26, INK), A.far_limb(rig, "hind", 0.26, INK) },
}

local far_car = { bones = rig.bones, { bone = "Spine", color = P.white, S.box(hull), S.box(cabin) } }

return { rig = rig, body = body, far = far, car = car, far_car = far_car }
