-- Slower than a running deer, and wide in its turns. One butt brings it down.

local P, particles = require "lib/palette", require "lib/particles"

return object "Sheep Missile" {
  layer = "EnemyHitCollider",
  MeshRenderer { mesh = "models/enemies/sheep_missile" },
  -- Light, so that it cannot shove a deer that it fails to hurt.
  Rigidbody { mass = 0.5, useGravity = false, drag = 10, freeze = { rotation = "xyz" } }, SphereCollider { radius = 0.45 },
  SheepMissile { Durability = 0.2, speed = 7.5, rotSpeed = 70, lifeTime = 7, noise = { 1, 3 }, noiseSpeed = 1.5, effect = "Explosion_S" },
  object "Warhead" {
    layer = "Enemy", SphereCollider { radius = 0.55, isTrigger = true },
    SheepMissileHitCollider { enemyType = "SheepMuscle", attackIndex = 1, sheepMissile = ref ".." },
  },
  object "Exhaust" {
    at = { 0, 0, -0.75 },
    particles.puffs { looping = true, burst = 0, rate = 16, direction = { 0, 0, -1 }, spread = 10, radius = 0.05, size = { 0.3, 0.45 },
                      colors = { P.white }, colorOverLife = { P.fire, P.yellow, P.white, P.stone } },
  },
}
