-- What the swords that lie about have in common. One stands point down, with its origin on the ground.

local particles, P = require "lib/particles", require "lib/palette"

local GRIP = { 0, 1.5, 0 }

return {
  grip = GRIP,
  body = function()
    return {
      Rigidbody { mass = 3, angularDrag = 1, continuous = true },
      BoxCollider { size = { 0.3, 1.7, 0.3 }, center = { 0, 0.85, 0 } },
    }
  end,
  blade = function(mesh) return object "Blade" { at = GRIP, rotation = { 90, 0, 0 }, MeshRenderer { mesh = mesh } } end,
  glints = function(color)
    return object "Glints" {
      at = { 0, 0.7, 0 },
      particles.streaks { looping = true, burst = 0, duration = 1, rate = 10, radius = 0.45, spread = 5, gravity = 0, drag = 0,
        speed = { 1, 2 }, lifetime = { 0.6, 1 }, stretch = 0.15, colorOverLife = { P.white, color }, drawDistance = 60 },
    }
  end,
}
