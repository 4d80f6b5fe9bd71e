-- A parked van with places of its own for the van that is driven, a passenger who can go limp, and a wing mirror
-- that is put straight again whenever the van is left.
local rig, ragdoll = require "lib/people/rig", require "lib/ragdoll"

return prefab "prefabs/vehicles/city/van" {
  name = "Staged Van",
  VehicleChanger { spawnPosition = ref "Spawn", spawnPosition2 = ref "Spawn Aside", puppet = ref "Passenger/Puppet" },
  VehiclePostionSetter { Targets = { ref "Mirror" } },
  object "Spawn" { at = { 0, 0, 6 } },
  object "Spawn Aside" { at = { 6, 0, 0 }, rotation = { 0, 90, 0 } },
  object "Mirror" { at = { 1.1, 1.2, 1.2 } },
  object "Passenger" {
    at = { 0, 0.4, 0 },
    object "Body" { Model { require("models/people/civilians").female[2] } },
    ragdoll.biped(rig, { skeleton = ref "../Body", mass = 60, simple = true, puppet = { mode = "Kinematic" } }),
  },
}
