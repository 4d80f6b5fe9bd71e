-- It swims round this object, 16 m out, through sea and beach alike. It breaks as a building does, and bites what it meets.

return object "Dunkleosteus Round" {
  AutoRotate { RotationSpeed = { 0, 9, 0 } },
  object "Dunkleosteus" {
    at = { -16, 0, 0 }, rotation = { 0, 0, -5 },
    Model { "models/enemies/dunkleosteus" }, Animator { require("animation/enemies/swimmers").dunkleosteus }, Fighter {},
    Rigidbody { isKinematic = true }, CapsuleCollider { radius = 1.15, height = 7, axis = { 0, 0, 1 } },
    HealthDunkleosteus { Durability = 6 },
    object "Bite" {
      at = { 0, -0.4, 4 }, layer = "Enemy", CapsuleCollider { radius = 1.2, height = 2.4, isTrigger = true, enabled = false },
      EnemyHitCollider { enemyType = "Dunkleosteus", hitType = { "HEAD" } },
    },
  },
}
