-- Catches a creature that has fallen out of the world. It is thick, so that nothing passes it in one step.
return object "Kill Zone" {
  at = { 0, -70, 0 }, layer = "Sensor", BoxCollider { size = { 4000, 80, 4000 }, isTrigger = true }, DeadCollider {},
}
