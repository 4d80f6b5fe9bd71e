local particles = require "lib/particles"

return object "DustPuff" {
  particles.puffs { emitter = "Ring", radius = 0.3, burst = 14, destroyWhenDone = true },
}
