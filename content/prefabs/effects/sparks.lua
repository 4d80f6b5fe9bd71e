local particles = require "lib/particles"

return object "Sparks" {
  particles.streaks { destroyWhenDone = true },
  object "Flash" { particles.flash {} },
}
