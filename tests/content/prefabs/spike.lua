-- Hurts as a sheep does.
return object "Spike" {
  layer = "EnemyHitCollider", Rigidbody { isKinematic = true }, SphereCollider { radius = 0.5, isTrigger = true },
  EnemyHitColliderSpecial { enemyType = "Sheep", attackIndex = 0 },
}
