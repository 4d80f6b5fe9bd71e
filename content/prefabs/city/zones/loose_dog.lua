-- A dog that will not walk anywhere, but does not mind being carried.
local rig = require "models/animals/dog_rig"

return object "Dog" {
  tag = "Grabbable",
  Rigidbody { mass = 8, drag = 0.3, angularDrag = 2, centerOfMass = { 0, -0.15, 0 } },
  BoxCollider { size = { 0.7, 1, 1.2 }, center = { 0, 0.5, 0.05 } },
  object "Figure" {
    scale = 1.5, Model { "models/animals/dog" },
    Animator { { layers = { { states = { { "Idle", rig.clips.idle } } } } } },
  },
  object "Key" { at = { 0, 0.5, 0 }, SphereCollider { radius = 0.3, isTrigger = true }, SwitchKey { KeyType = "Dog" } },
}
