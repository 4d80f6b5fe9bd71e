local sword, swords, P = require "lib/sword_pickup", require "models/combat/swords", require "lib/palette"

return object "Katana" {
  tag = "Grabbable", layer = "Held", sword.body(), sword.blade(swords.katana), sword.glints(P.pink),
  Katana { katana = ref "Blade", effect = ref "Glints", Buffer = sword.grip },
}
