local P, particles = require "lib/palette", require "lib/particles"

return object "VehicleCollision" {
  particles.streaks { burst = 30 },
  object "Dust" { particles.puffs { colors = { P.grey, P.stone } } },
}
