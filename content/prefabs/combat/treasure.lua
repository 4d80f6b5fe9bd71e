local chests, particles, P = require "models/combat/chests", require "lib/particles", require "lib/palette"

return object "Treasure" {
  TreasureChest {
    chestButtom = ref "Bottom", chestTop = ref "Bottom/Lid", ButtomList = chests.bottoms, TopList = chests.lids, layerMask = { "Ground" },
  },
  object "Bottom" { MeshRenderer {}, object "Lid" { at = { 0, 0.62, -0.45 }, MeshRenderer {} } },
  object "Trigger" { tag = "Treasure", layer = "Sensor", at = { 0, 0.6, 0 }, SphereCollider { radius = 1, isTrigger = true } },
  object "Glints" {
    at = { 0, 0.8, 0 },
    particles.streaks { looping = true, burst = 0, duration = 1, rate = 6, radius = 0.7, spread = 5, gravity = 0, drag = 0,
      speed = { 1, 2.5 }, lifetime = { 0.7, 1.1 }, stretch = 0.15, colorOverLife = { P.white, P.yellow }, drawDistance = 60 },
  },
}
