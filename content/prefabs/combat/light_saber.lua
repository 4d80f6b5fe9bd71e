local sword, swords, P = require "lib/sword_pickup", require "models/combat/swords", require "lib/palette"

return object "Light Saber" {
  tag = "Grabbable", layer = "Held", sword.body(),
  object "Light" { sword.blade(swords.saber), sword.glints(P.neonGreen) },
  Lightsaber { light = ref "Light", rigidbody = ref ".", Buffer = sword.grip },
}
