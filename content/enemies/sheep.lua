-- The police sheep. It runs the deer down, rears up, and brings its baton round with a toss of the head.

local P, enemy, poser = require "lib/palette", require "lib/enemies/enemy", require "lib/rigs/poser"
local rig, pieces = require "models/enemies/sheep_rig", require "models/enemies/sheep_pieces"

local function rearing(shake)
  return {
    move = { 0, -0.05, -0.2 }, Pelvis = { -52, 0, 0 }, Neck = { 22, 25, 0 }, Head = { 22, 30 + shake, 55 + shake }, Tail = { 60, 0, 0 },
    LeftHand = { -0.1, 1.35 + shake / 60, 0.1, 70 }, RightHand = { 0.1, 1.35 - shake / 60, 0.1, 70 },
  }
end
local STRIKE = {
  move = { 0, -0.2, 0.35 }, Pelvis = { 10, 0, 0 }, Neck = { 22, -35, 0 }, Head = { -15, -50, -25 }, Tail = { 80, 0, 0 },
  LeftHand = { -0.15, 0, 0.45 }, RightHand = { 0.15, 0, 0.45 }, LeftFoot = { 0, 0.25, 0.1, 50 }, RightFoot = { 0, 0.25, 0.1, 50 },
}
local whack = poser.keyed(rig, {
  length = 1.3,
  { 0, {} }, { 0.2, rearing(0) }, { 0.3, rearing(10) }, { 0.4, rearing(-8) }, { 0.5, rearing(14) }, { 0.62, STRIKE }, { 0.74, STRIKE }, { 1, {} },
})

local cap = { "PoliceCap0", enemy.worn(rig, "Head", pieces.cap) }

return {
  name = "Sheep", type = "Sheep", rig = rig, model = pieces.alive, renderer = { farMesh = pieces.far, farDistance = 24 },
  height = 1.35, radius = 0.55, mass = 45, speed = 6, range = 2.8, tumble = "stiff",
  hitBoxes = { { from = { 0, 0.55, -0.15 }, to = { 0, 0.55, 0.35 }, radius = 0.53 } },
  attacks = {
    { name = "Whack", clip = whack, window = { 0.72, 0.95 }, lunge = 0.7, voice = "sound/enemies/sheep_shout",
      sound = "sound/enemies/swish", hit = { at = { 0, 0.8, 1.15 }, radius = 0.6 } },
  },
  nodes = {
    cap,
    { "Baton Rotate Parent/BELMOT_POLICE_BATON/default", enemy.worn(rig, "Head", pieces.baton),
      materials = { { color = P.charcoal } }, drawDistance = 24, castShadows = false },
  },
  ragdoll = { girth = 0.36 },
  dead = { model = pieces.dead, nodes = { cap } },
}
