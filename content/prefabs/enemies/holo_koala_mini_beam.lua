return prefab "prefabs/effects/beam_shot" {
  override "Body" { layer = "Enemy", EnemyHitColliderSpecial { enemyType = "Koala_Big_Future_Mini" } },
}
