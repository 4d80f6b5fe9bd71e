local cow, P, particles = require "lib/mounts/cow", require "lib/palette", require "lib/particles"

return with(require("lib/vehicles/vehicle").ridable(require "models/mounts/cow_cart"), {
  object "Cow" {
    cow.figure(), require "lib/mounts/goggles", CowFly(with(cow.links ".", { IsRiding = false })),
    CarCow { height_milk = 0.12, solidController = ref "..", speedFX = ref "../FX Camera" },
  },
  object "FX Camera" {
    at = { 0, 1.5, 6 }, active = false,
    particles.streaks { looping = true, burst = 0, rate = 90, radius = 4, direction = { 0, 0, -1 }, spread = 0, speed = 30, gravity = 0, colorOverLife = { P.white } },
  },
})
