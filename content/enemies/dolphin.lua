-- It keeps level with the deer, however high that climbs, and spits at it.
local P, particles, sea = require "lib/palette", require "lib/particles", require "models/enemies/sea_life"

local BEAT = { 14, 0, 0 }

return {
  name = "Dolphin", type = "DLC_Dolphin", rig = sea.rig, model = sea.dolphin, scale = 1.6,
  height = 2.2, radius = 1, mass = 300, speed = 9, turnSpeed = 200, range = 13, steadfast = true,
  idle = sea.swim(1.6, 1, BEAT, true), move = sea.swim(0.7, 1, BEAT, true),
  hitBoxes = { { bone = "Spine", from = { 0, sea.HEIGHT - 0.2, -0.8 }, to = { 0, sea.HEIGHT - 0.2, 1.4 }, radius = 0.65 } },
  attacks = {
    { name = "Spit", clip = sea.swim(2.4, 4, BEAT), aim = 0.9, window = { 0.9, 2.1 }, voice = "sound/enemies/dolphin_chatter",
      sound = "sound/enemies/elephant_hose", during = { GraphParticle { particle = ref "//Spout" } } },
  },
  onBones = DolphinPosition {},
  extras = override "Body//Head" { object "Spout" {
    at = { 0, -0.15, 0.8 }, EnemyAttackParticle { enemyType = "DLC_Dolphin" },
    particles.puffs {
      playOnAwake = false, looping = true, burst = 0, rate = 35, direction = { 0, -0.14, 1 }, spread = 4, radius = 0.05, speed = { 16, 20 }, drag = 0,
      gravity = 0.25, lifetime = 0.8, size = { 0.3, 0.5 }, colors = { P.water, P.sky, P.white },
      collidesWith = { "DeerHitCollider" }, hitsTriggers = true, dieOnCollision = true, sendCollisionMessages = true,
    },
  } },
  ragdoll = { girth = 0.42 },
}
