-- The shark and the dolphin, which swim through the air, and the penguin.
local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A, poser = require "models/enemies/anatomy", require "lib/rigs/poser"

local sea = { HEIGHT = 1.2 }

-- A four-legged rig whose legs carry nothing.
sea.rig = require("lib/rigs/quadruped").rig {
  leg = 0.9, length = 1.3, width = 0.3, back = sea.HEIGHT, neck = vec(0, 0, 0.6), head = 0.7, tail = vec(0, 0, -0.7),
}
local at = sea.rig.at

local function fin(bone, offset, rotation, size)
  return S.extrude { { 0.5, 0 }, { -0.05, 0.75 }, { -0.55, 1 }, { -0.35, 0.4 }, { -0.45, 0 }, axis = "x", depth = 0.1,
    at = at[bone] + offset, rotation = rotation, scale = size, bone = bone }
end

local function swimmer(color, girth, details)
  local function ring(bone, share) return { at[bone], share * girth, bone } end
  return {
    bones = sea.rig.bones, color = color, gloss = 0.6,
    S.loft { ring("Head", 0.8), ring("Neck", 0.98), ring("Spine", 1), ring("Pelvis", 0.75), ring("TailTip", 0.2), steps = 2, belly = P.white },
    fin("Spine", { 0, 0.8 * girth, 0 }, nil, 1.5 * girth),
    { mirror = true, fin("Neck", { -0.7 * girth, -0.4 * girth, 0 }, { 0, 0, 115 }, 1.4 * girth) },
    details,
  }
end

local function teeth(y, flip)
  return each(9, function(i)
    local angle = math.rad(20 * i - 100)
    return S.cone { 0.06, 0.17, base = { 0.36 * math.sin(angle), y, 0.2 + 0.46 * math.cos(angle) }, rotation = { flip, 0, 0 }, color = P.white, segments = 4 }
  end)
end

sea.shark = swimmer(P.slate, 0.58, {
  fin("TailTip", { 0, 0, 0 }, { -15, 0, 0 }, 1), fin("TailTip", { 0, 0, 0 }, { -15, 0, 180 }, 0.6),
  { at = at.Head, bone = "Head",
    S.ellipsoid { { 0.45, 0.28, 0.8 }, at = { 0, 0.17, 0.2 }, segments = 8 },
    S.ellipsoid { { 0.36, 0.22, 0.44 }, at = { 0, -0.13, 0.18 }, color = P.darkRed, segments = 8 },
    S.ellipsoid { { 0.4, 0.12, 0.55 }, at = { 0, -0.38, 0.17 }, color = P.white, segments = 8 },
    teeth(-0.02, 180), teeth(-0.34, 0),
    { mirror = true, A.eye({ at = { -0.34, 0.26, 0.45 }, rotation = { 0, -55, 0 } }, 0.1, P.slate, 20) } },
})

sea.dolphin = swimmer(P.water, 0.45, {
  { mirror = true, fin("TailTip", { 0, 0, 0 }, { 0, 0, 90 }, 0.7) },
  { at = at.Head, bone = "Head",
    S.limb { { 0, -0.08, 0.2 }, { 0, -0.08, 0.78 }, radius = 0.17, tip = 0.08 },
    S.limb { { 0, -0.2, 0.15 }, { 0, -0.25, 0.74 }, radius = 0.14, tip = 0.06, color = P.white },
    { mirror = true, A.eye({ at = { -0.27, 0.08, 0.19 }, rotation = { 0, -50, 0 } }, 0.09, P.water, 18) } },
})

-- `beat` is the pitch and yaw, in degrees, by which each joint bends.
function sea.swim(length, beats, beat, loop)
  return poser.bake(sea.rig, { length = length, loop = loop, samples = 16 * beats }, function(t)
    local function bend(lag) return vec(beat) * poser.wave(beats * t - lag) end
    return { move = { 0, 0.15 * poser.wave(beats * t), 0 }, Pelvis = bend(0), Spine = bend(0.5), Tail = bend(0.2), TailTip = bend(0.4) }
  end)
end

sea.penguin_rig = require("lib/rigs/biped").rig { height = 1.3 }
local bird = sea.penguin_rig.at

sea.penguin = {
  bones = sea.penguin_rig.bones, color = P.black,
  S.ellipsoid { { 0.36, 0.56, 0.33 }, at = { 0, 0.62, 0 }, bone = "Pelvis", segments = 10 },
  S.ellipsoid { { 0.29, 0.45, 0.26 }, at = { 0, 0.58, 0.11 }, bone = "Pelvis", color = P.white, segments = 10 },
  { at = { 0, 1.18, 0.03 }, bone = "Head",
    S.sphere { 0.23, segments = 8 }, S.limb { { 0, -0.03, 0.18 }, { 0, -0.07, 0.45 }, radius = 0.08, tip = 0.01, color = P.orange, segments = 5 },
    { mirror = true, A.eye({ at = { -0.11, 0.06, 0.17 }, rotation = { 0, -25, 0 } }, 0.065, P.black, 22),
      S.ellipsoid { { 0.04, 0.1, 0.08 }, at = { -0.2, -0.08, 0.04 }, color = P.yellow, segments = 5, rings = 3 } } },
  { mirror = true,
    S.ellipsoid { { 0.04, 0.32, 0.12 }, at = { -0.42, 0.72, 0 }, rotation = { 0, 0, -25 }, bone = "Chest", segments = 6 },
    S.ellipsoid { { 0.11, 0.04, 0.19 }, at = { bird.LeftFoot[1] - 0.05, 0.04, 0.14 }, bone = "LeftFoot", color = P.orange, segments = 6, rings = 3 } },
}

function sea.waddle(length, sway)
  return poser.bake(sea.penguin_rig, { length = length, loop = true, samples = 16 }, function(t)
    local swing = poser.wave(t)
    return { move = { 0, 0.006 * sway * math.abs(swing), 0 }, Pelvis = { 0, sway * swing, sway * swing } }
  end)
end

return sea
