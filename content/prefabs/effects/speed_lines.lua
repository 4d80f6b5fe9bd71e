-- Streaks that rush past the edges of the view. It goes on a camera.
local particles = require "lib/particles"

return object "Speed Lines" {
  active = false, at = { 0, 0, 4 },
  particles.streaks {
    looping = true, localSpace = true, emitter = "Ring", direction = { 0, 0, -1 }, spread = 0, radius = 1.9, burst = 8, rate = 130,
    duration = 1, speed = { 12, 18 }, lifetime = 0.2, gravity = 0, drag = 0, size = { 0.006, 0.014 }, stretch = 0.06,
    colorOverLife = { "#FFFFFF00", "#FFFFFFB0", "#FFFFFFB0" },
  },
}
