-- A patrol car that has stood up. One panda drives it from the chest, and its partner is still in the back.
local S, P, N, vec = require "lib/shapes", require "lib/palette", require "lib/city/neon", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/biped").rig { leg = 1.35, torso = 1.25, neck = 0.05, hips = 0.85, shoulders = 1.75, arm = 1.3, speeds = { run = 7 } }
local at = rig.at
local CHEST, FACE, BACK = at.Head - { 0, 0.45, 0 }, at.Head + { 0, 0.3, 0.1 }, at.Head + { 0, -0.55, -0.85 }

local function panda(place)
  return with(place, {
    S.ellipsoid { { 0.46, 0.4, 0.4 }, color = P.white, segments = 10, rings = 5 },
    S.ellipsoid { { 0.08, 0.06, 0.06 }, at = { 0, -0.1, 0.4 }, color = P.black, segments = 5, rings = 3 },
    { mirror = true, color = P.black,
      S.ellipsoid { { 0.15, 0.15, 0.07 }, at = { -0.36, 0.31, 0 }, segments = 6, rings = 3 },
      S.ellipsoid { { 0.11, 0.15, 0.06 }, at = { -0.18, 0.04, 0.33 }, rotation = { 0, -24, -26 }, segments = 6, rings = 3 },
      S.disc { 0.045, at = { -0.17, 0.06, 0.4 }, color = N.blue, glow = 1, segments = 5 } },
  })
end

local function wheel(place, bone)
  return { at = place, bone = bone, S.cylinder { 0.3, 0.24, axis = "x", color = P.charcoal, segments = 8 },
    S.disc { 0.19, at = { -0.125, 0, 0 }, facing = "left", color = N.blue, glow = 1, segments = 6 } }
end

local bonnet = S.box { { 1.5, 0.85, 1.1 }, at = CHEST, color = P.white, gloss = 0.6, bone = "Chest" }
local STRUT = { segments = 4, caps = "flat", smooth = false, color = N.steel }

local body = {
  bones = rig.bones, with(bonnet, { bevel = 0.14 }), panda { at = FACE, bone = "Head" }, panda { at = BACK + { 0, 0.95, -0.1 }, rotation = { 0, 180, 0 }, scale = 0.7, bone = "Chest" },
  S.limb { at.Pelvis, CHEST, radius = 0.42, bone = "Pelvis", toBone = "Chest", color = N.ink, segments = 6 },
  S.quad { { 0.55, 0.3 }, at = CHEST + { 0, 0, 0.555 }, color = N.ink, bone = "Chest" },
  { mirror = true,
    S.quad { { 0.28, 0.18 }, at = CHEST + { -0.46, 0.05, 0.555 }, color = P.lamp, glow = 1, bone = "Chest" },
    A.limb(rig, "arm", { 0.24, 0.2, 0.26 }, STRUT), A.limb(rig, "leg", { 0.3, 0.24, 0.28 }, STRUT),
    S.box { { 0.46, 0.46, 0.46 }, at = at.LeftHand, color = P.black, bone = "LeftHand" },
    S.box { { 0.5, 0.32, 0.85 }, base = at.LeftFoot * { 1, 0, 1 } + { 0, 0, 0.14 }, taper = { 0.8, 0.6 }, color = P.white, bone = "LeftFoot" },
    wheel(at.LeftShin + { -0.3, -0.2, 0 }, "LeftShin"), wheel(at.LeftForearm + { -0.26, 0, 0 }, "LeftForearm") },
}

local far = {
  bones = rig.bones, bonnet, A.far_ball(0.46, FACE, "Head", P.white), S.box { { 1.3, 1.3, 0.6 }, at = BACK, color = P.blue, bone = "Chest" },
  { mirror = true, A.far_limb(rig, "arm", 0.3, N.steel), A.far_limb(rig, "leg", 0.36, N.steel), A.far_ball(0.17, FACE + { -0.36, 0.31, 0 }, "Head", P.black) },
}

-- The pieces that a material may repaint are white. Each is { bone, shapes }.
local function door(bone, place, turn)
  return { bone, { at = place, rotation = turn, S.box { { 0.1, 0.62, 0.7 }, color = P.white }, S.box { { 0.12, 0.2, 0.5 }, at = { 0, 0.14, 0 }, color = P.darkGlass } } }
end
local function slab(size, place, color, glow) return { "Chest", S.box { size, at = place, color = color or P.white, glow = glow } } end

local function by_side(make) return { l = make("Left", -1), r = make("Right", 1) } end

return {
  rig = rig, body = body, far = far,
  pauldron = by_side(function(name, side) return door(name .. "UpperArm", at[name .. "UpperArm"] + { 0.2 * side, 0.1, 0 }, { 0, 0, 35 * side }) end),
  tasset = by_side(function(name, side) return door(name .. "Thigh", at[name .. "Thigh"] + { 0.3 * side, -0.2, 0 }, { 0, 0, 8 * side }) end),
  wing = by_side(function(_, side) return door("Chest", BACK + { 0.95 * side, 0.6, 0 }, { 0, 90, 0 }) end),
  fin = by_side(function(_, side) return door("Chest", BACK + { 0.8 * side, -0.15, 0 }, { 0, 90, 0 }) end),
  bumper = slab({ 1.6, 0.16, 0.2 }, CHEST + { 0, -0.36, 0.58 }), plate = slab({ 0.4, 0.2, 0.04 }, CHEST + { 0, -0.36, 0.7 }, P.yellow),
  cabin = slab({ 1.3, 1.3, 0.6 }, BACK), trunk = slab({ 1.2, 0.45, 0.5 }, BACK - vec(0, 0.85, 0)),
  rear_bumper = slab({ 1.4, 0.16, 0.6 }, BACK - vec(0, 1.15, 0)), rear_plate = slab({ 0.4, 0.2, 0.04 }, BACK - vec(0, 0.85, 0.27), P.yellow),
  light_bar = { "Chest", { at = CHEST + { 0, 0.5, 0.1 }, glow = 1,
    S.box { { 0.24, 0.2, 0.4 }, at = { -0.6, 0, 0 }, color = P.red }, S.box { { 0.24, 0.2, 0.4 }, at = { 0.6, 0, 0 }, color = N.blue } } },
  cap = { "Head", { at = FACE + { 0, 0.33, 0.04 }, A.cap(0.24) } },
  rear_cap = { "Chest", { at = BACK + { 0, 1.18, -0.1 }, rotation = { 0, 180, 0 }, A.cap(0.17) } },
}
