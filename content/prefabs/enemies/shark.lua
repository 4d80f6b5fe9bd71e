local enemy, sea = require "lib/enemies/enemy", require "models/enemies/sea_life"

-- Its jaws are at its origin, which is what it steers at the deer.
return object "Shark" {
  layer = "Enemy", Rigidbody { isKinematic = true },
  EnemyController { enemyType = "DLC_Shark", HPBarAndRagdollPosition = ref "Crown" },
  SharkMissile { IsActive = true, speed = 9, rotSpeed = 80, noise = { 2, 4 }, noiseSpeed = 0.6 },
  with(enemy.figure(require "enemies/shark"), { at = { 0, 0.3 - sea.HEIGHT, -1.6 } }),
  object "Crown" { at = { 0, 1.3, -1.6 } },
  object "HitBox" { layer = "EnemyHitCollider", CapsuleCollider { radius = 0.65, height = 3, axis = { 0, 0, 1 }, center = { 0, 0.5, -1.7 } }, EnemyHitBox {} },
  object "Jaws" { layer = "Enemy", SphereCollider { radius = 0.6, isTrigger = true }, EnemyHitColliderSpecial { enemyType = "DLC_Shark" } },
}
