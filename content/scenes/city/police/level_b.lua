-- The marksmen drop in and take aim at the camera, all but one, who has the wrong street.
local stage, S, P = require "scenes/city/police/stage", require "lib/shapes", require "lib/palette"
local clips, muzzle = require "animation/enemies/rabbit", require("models/enemies/rabbit").muzzle

local AIM = 2.9
local POSTS = { { 0, -1.5, 0 }, { -1.9, -2.6, 14 }, { 1.9, -2.6, -14 }, { -3.7, -3.8, 22 }, { 3.7, -3.8, 165 } }  -- x, z, heading
local LASER = S.limb { { 0, 0, 0 }, { 0, -1.5, 30 }, radius = 0.012, color = P.red, glow = 1, segments = 4 }

local function name(index) return "Rabbit " .. index end
local function lands(index) return 0.5 + 0.3 * index end

local function drop(post, index)
  return { ref(name(index)), position = { { lands(index) - 0.8, { post[1], 14, post[2] - 8 } }, { lands(index), { post[1], 0, post[2] }, "InQuad" } } }
end

local function acting(_, index)
  return { ref(name(index)), { { 0, clips.hop, speed = 0.6 }, { lands(index), clips.idle, fade = 0.08 }, { AIM + 0.08 * index, clips.aim, fade = 0.15 } } }
end

local function rabbit(post, index)
  return {
    with(stage.actor("rabbit", name(index), nil, post[3]), {
      object "Laser" { at = muzzle - { 0, 0.135, 0 }, MeshRenderer { mesh = LASER, castShadows = false } },
    }),
    stage.dust("Dust " .. index, { post[1], 0.1, post[2] }, 0.8),
  }
end

return stage.scene("B", {
  duration = 7.4,
  cameras = {
    { 0, from = { -2, 0.6, 6.5 }, to = { -0.5, 0.9, 5 }, look = { 0, 7, -10 }, lookTo = { 0, 1.3, -3 }, arrive = 1.3, lens = 48 },
    { AIM - 0.2, from = { -1.6, 1.1, 1.2 }, to = { 1.5, 1.2, 1.4 }, look = { 0, 1.05, -1.4 }, lens = 40 },
    { 5.3, from = { 0, 0.7, 3 }, to = { 0, 1.2, 5.2 }, ease = "OutCubic", look = { 0, 0.7, -3 }, lens = 48 },
  },
  captions = { { 0.4, 2.6, "police/B1" }, { AIM, 5.4, "police/B2" } },
  moves = each(POSTS, drop), animations = each(POSTS, acting),
  activations = with(
    each(#POSTS, function(index) return { ref("Dust " .. index), { { lands(index) } } } end),
    each(#POSTS, function(index) return { ref(name(index) .. "/Laser"), { { AIM + 0.3 + 0.1 * index } } } end)),
  sounds = with(each(#POSTS, function(index) return { lands(index) - 0.05, "sound/effects/hop", pitch = 0.8 + 0.1 * index } end),
    { { AIM, "sound/enemies/rabbit_aim" }, { AIM + 0.5, "sound/effects/lock_on" } }),
}, each(POSTS, rabbit))
