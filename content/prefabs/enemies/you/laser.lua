return prefab "prefabs/effects/beam_shot" {
  override "Body" { layer = "Enemy", EnemyHitColliderSpecial { enemyType = "You_Koala" } },
}
