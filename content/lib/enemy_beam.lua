-- An enemy's beam, which hurts as the attack of `enemyType` and is marked at the edge of the screen while it
-- comes from out of the view.
return function(enemyType)
  return prefab "prefabs/effects/beam_shot" {
    DangerMark {},
    override "Body" { layer = "Enemy", EnemyHitColliderSpecial { enemyType = enemyType } },
  }
end
