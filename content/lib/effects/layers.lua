-- The layers from which the effect table's particles are stacked. Each is a child object, and takes changes.

local particles, P = require "lib/particles", require "lib/palette"

local layers = {}

local function layer(name, preset, fields)
  return function(changes) return object(name) { preset(with(with(fields, { castShadows = false }), changes)) } end
end

layers.flash = layer("Flash", particles.flash, {})
layers.sparks = layer("Sparks", particles.streaks, {})
layers.puffs = layer("Puffs", particles.puffs, {})
layers.ground_ring = layer("Ground Ring", particles.ring, { glow = 0.6 })
layers.ring = layer("Ring", particles.ring, { facing = "Camera", glow = 1, lifetime = 0.22, size = 2 })
layers.stars = layer("Stars", particles.puffs, {
  mesh = "models/effects/star", burst = 5, spread = 110, speed = { 4, 7 }, drag = 3, gravity = 0.7, lifetime = { 0.4, 0.6 },
  size = { 0.25, 0.42 }, spin = { -500, 500 }, colors = { P.yellow, P.white },
})
layers.fire = layer("Fire", particles.puffs, {
  materials = { "materials/fire" }, burst = 14, spread = 95, radius = 0.3, speed = { 2, 6 }, gravity = -0.35,
  lifetime = { 0.35, 0.65 }, size = { 0.6, 1.2 }, colors = { "#FFFFFF" }, colorOverLife = { "#FFF7C8", "#FFD23C", P.fire, P.red, P.slate },
})
layers.smoke = layer("Smoke", particles.puffs, {
  burst = 8, startDelay = 0.12, spread = 50, radius = 0.5, speed = { 1.5, 4 }, drag = 3, gravity = -0.3, lifetime = { 0.7, 1.2 },
  size = { 0.6, 1.1 }, colors = { P.slate, P.grey, P.concrete },
})

-- An effect that removes itself once all of its layers are over.
function layers.stack(name, scale, ...)
  return object(name) { scale = scale, ParticleSystem { duration = 0.1, destroyWhenDone = true }, ... }
end

return layers
