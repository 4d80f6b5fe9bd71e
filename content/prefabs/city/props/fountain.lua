local structure, street = require "lib/city/structure", require "models/city/street"

-- Whoever jumps into the basin sends the water flying.
return with(structure.prop(street.fountain()), {
  object "Basin" {
    at = { 0, 1.1, 0 }, layer = "Sensor",
    BoxCollider { size = { 4.6, 1, 4.6 }, isTrigger = true },
    TouchAndEffect { effectObj = "prefabs/effects/splash", targetTag = "DHitBox" },
  },
})
