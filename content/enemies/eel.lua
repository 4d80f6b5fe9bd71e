-- An electric eel that swims through the air. The future runs on them, and a cross one discharges all round itself.
local S, P, N, vec = require "lib/shapes", require "lib/palette", require "lib/city/neon", require "lib/vec"
local A, poser, particles = require "models/enemies/anatomy", require "lib/rigs/poser", require "lib/particles"

local HEIGHT, SKIN = 1.2, "#58D8B8"
-- A four-legged rig whose legs carry nothing.
local rig = require("lib/rigs/quadruped").rig {
  leg = 0.9, length = 2, width = 0.3, back = HEIGHT, neck = vec(0, 0.1, 0.9), head = 0.7, tail = vec(0, 0, -1),
}
local at = rig.at
local JOINTS = { { "Head", 0.33 }, { "Neck", 0.37 }, { "Spine", 0.36 }, { "Pelvis", 0.31 }, { "Tail", 0.28 }, { "TailTip", 0.2 } }

local function along(lift, radius, style)
  local sections = each(JOINTS, function(joint) return { at[joint[1]] + { 0, lift * joint[2], 0 }, radius(joint[2]), joint[1] } end)
  return S.loft(with(with(style, sections), { { at.TailTip + { 0, 0, -1.2 }, 0.02 } }))
end

local body = {
  bones = rig.bones, color = SKIN, glow = 0.3,
  along(0, function(r) return { 0.85 * r, r } end, { steps = 2, belly = P.butter, gloss = 0.8 }),
  along(0.45, function(r) return { 0.02, 1.15 * r } end, { steps = 2, segments = 4, color = N.amber, glow = 1 }),
  { at = at.Head, bone = "Head", S.ellipsoid { { 0.3, 0.22, 0.55 }, at = { 0, 0.05, 0.3 }, segments = 8, gloss = 0.8 },
    S.ellipsoid { { 0.26, 0.11, 0.5 }, at = { 0, -0.17, 0.36 }, color = P.butter, bone = "Jaw", segments = 8 },
    { mirror = true, A.eye({ at = { -0.2, 0.18, 0.42 }, rotation = { 0, -35, 0 } }, 0.11, SKIN, 12),
      S.row(3, { -0.04, 0, -0.13 }, S.cone { 0.03, 0.13, base = { -0.16, -0.12, 0.66 }, color = P.white, segments = 4, bone = "Jaw" }),
      S.ellipsoid { { 0.26, 0.02, 0.14 }, at = { -0.45, -0.1, -0.35 }, rotation = { 0, -30, 25 }, color = N.amber, glow = 1, segments = 6 } } },
  each(JOINTS, function(joint)
    return S.ellipsoid { { 0.9 * joint[2], 0.07, 0.14 }, at = at[joint[1]], bone = joint[1], color = N.blue, glow = 1, segments = 6, rings = 3 }
  end),
}

local function swim(length, sway, jaw, loop)
  return poser.bake(rig, { length = length, loop = loop, samples = loop and 16 or 48 }, function(t)
    local function bend(lag) return { 0, sway * poser.wave((loop and 1 or 6) * t - lag), 0 } end
    return { move = { 0.3 * poser.wave((loop and 1 or 6) * t + 0.2), 0.1 * poser.wave(t), 0 }, Jaw = { jaw, 0, 0 },
             Neck = bend(0.3), Spine = bend(0.5), Pelvis = bend(-0.1), Tail = bend(0.3), TailTip = bend(0.5), Head = bend(0) }
  end)
end

return {
  name = "Eel", type = "Eel", rig = rig, model = body,
  height = 2, radius = 0.8, mass = 120, speed = 6.5, turnSpeed = 200, range = 4, home = 10, tumble = "stiff", steadfast = true,
  idle = swim(2.4, 18, 4, true), move = swim(0.9, 26, 12, true),
  hitBoxes = { { from = { 0, HEIGHT - 0.3, -1.8 }, to = { 0, HEIGHT - 0.3, 1.9 }, radius = 0.65 } },
  attacks = {
    { name = "Shock", clip = swim(2, 30, 35, false), aim = 1, window = { 1.05, 1.6 }, voice = "sound/enemies/eel_charge", sound = "sound/impacts/zap",
      hit = { at = { 0, HEIGHT, 0.5 }, radius = 3.6 }, during = { GraphParticle { particle = ref "Discharge" } } },
  },
  extras = object "Discharge" {
    at = { 0, HEIGHT, 0.5 }, particles.ring { playOnAwake = false, looping = true, burst = 0, rate = 12, size = 7.5, lifetime = 0.3, colors = { N.blue, N.amber } },
  },
  ragdoll = { girth = 0.35 },
}
