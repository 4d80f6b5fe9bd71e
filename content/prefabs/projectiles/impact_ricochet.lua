local particles = require "lib/particles"

return object "Ricochet" {
  particles.streaks { burst = 10 },
}
