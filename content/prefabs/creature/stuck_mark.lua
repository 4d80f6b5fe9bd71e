-- Where the antlers are in. It stands where the head does, whose +Y points into the surface.
local particles, P = require "lib/particles", require "lib/palette"

return object "Stuck Mark" {
  object "Chips" {
    active = false, at = { 0, 0.3, 0 },
    particles.puffs { burst = 7, direction = { 0, -1, 0 }, colors = { P.cream, P.stone } },
    AudioSource { clip = "sound/creature/antler_stick", playOnAwake = true },
  },
}
