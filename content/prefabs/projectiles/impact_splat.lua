local P, particles = require "lib/palette", require "lib/particles"

return object "BloodSplatsLQ" {
  particles.puffs { burst = 8, size = { 0.1, 0.25 }, gravity = 1, colors = { P.red, P.coral } },
}
