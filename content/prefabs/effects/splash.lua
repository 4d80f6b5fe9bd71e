local particles, P = require "lib/particles", require "lib/palette"
local spray = { P.white, P.white, P.sky }

return object "Splash" {
  particles.puffs { burst = 12, spread = 14, speed = { 3, 7 }, drag = 0.5, gravity = 1.4, size = { 0.25, 0.5 },
    colors = spray, destroyWhenDone = true },
  object "Crown" {
    particles.streaks { emitter = "Ring", radius = 0.35, spread = 30, burst = 26, speed = { 3, 5.5 }, drag = 0.3,
      lifetime = { 0.5, 0.8 }, size = { 0.08, 0.15 }, glow = 0, additive = 0, colors = spray, colorOverLife = {} },
  },
  object "Ripples" { at = { 0, 0.03, 0 }, particles.ring { duration = 0.45, rate = 5 } },
}
