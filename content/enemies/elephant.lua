-- The elephant trumpets, and then hoses down whatever is in front of it.

local P, particles = require "lib/palette", require "lib/particles"
local art, moves = require "models/enemies/elephant", require "animation/enemies/elephant"

return {
  name = "Elephant", type = "Elephant", rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 60 },
  height = 3.9, radius = 1, mass = 3000, speed = 4.5, turnSpeed = 90, range = 12, home = 8, steadfast = true,
  idle = moves.idle, gaits = { "walk", "trot" },
  hitBoxes = { { from = { 0, 1.3, -0.5 }, to = { 0, 1.3, 0.9 }, radius = 1.25 }, { name = "HeadBox", bone = "Head", at = art.rig.at.Head, radius = 0.85 } },
  attacks = {
    { name = "Hose", clip = moves.hose, aim = 1.5, window = { 1.5, 4.2 }, turnSpeed = 90, voice = "sound/enemies/elephant_trumpet",
      sound = "sound/enemies/elephant_hose", during = { GraphParticle { particle = ref "//Nozzle" } } },
  },
  extras = override "Body//TrunkTip" { object "Nozzle" {
    at = art.nozzle - art.rig.at.TrunkTip, EnemyAttackParticle { enemyType = "Elephant" },
    particles.puffs {
      playOnAwake = false, looping = true, burst = 0, rate = 45, direction = { 0, -1, 0 }, spread = 3, radius = 0.05, speed = { 15, 19 }, drag = 0,
      gravity = 0.9, lifetime = 0.9, size = { 0.4, 0.7 }, sizeOverLife = { { 0, 0.4 }, { 0.6, 1.2 }, { 1, 0.8 } }, colors = { P.water, P.sky, P.white },
      collidesWith = { "DeerHitCollider" }, hitsTriggers = true, dieOnCollision = true, sendCollisionMessages = true,
    },
  } },
  ragdoll = { girth = 0.95 },
  dead = { speed = 4 },
}
