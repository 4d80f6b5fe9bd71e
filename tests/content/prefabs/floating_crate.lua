return object "Floating Crate" {
  Rigidbody { isKinematic = true }, BoxCollider { size = 4 },
}
