-- The rings that spread from a beam's root as it starts.
local particles = require "lib/particles"

return object "Beam Wave" {
  BeamWave {},
  particles.ring { direction = { 0, 0, 1 }, spread = 0, burst = 3, speed = { 0, 6 }, size = { 3, 7 }, lifetime = 0.5,
    glow = 1, additive = 0.4, destroyWhenDone = true },
}
