-- What the pooled shots are made of. A shot flies along its +Y. Going back to its pool strips its own
-- object of all but meshes, particles and a body, so trails and colliders are on children.
local S, P = require "lib/shapes", require "lib/palette"

local shots = {}

local function trail(color, width, time)
  return object "Trail" {
    TrailRenderer { time = time, width = width, endWidth = 0, color = P.alpha(color, 0.85),
      endColor = P.alpha(color, 0), glow = 1, additive = 0.3, minVertexDistance = 1 },
  }
end

-- A glowing slug with a streak behind it: color, radius, length, and the streak's seconds.
function shots.tracer(o)
  local r, half = o.radius, o.length / 2
  local slug = { glow = 1, segments = 5,
    S.lathe { { 0, -half, o.color }, { r, half * 0.4, P.lighter(o.color, 0.75) }, { 0, half } } }
  return object(o.name) {
    Model { slug, materials = { "materials/unlit" }, castShadows = false, drawDistance = 150 },
    trail(o.color, r * 3.5, o.streak or 0.14),
  }
end

-- A shot with a model of its own, and a streak of `color`.
function shots.solid(o)
  return object(o.name) { Model { o.model, castShadows = false, drawDistance = 150 }, trail(o.color, o.width, o.streak) }
end

-- The same, thrown. On its usual `layer` it neither trips the creature nor stops other shots.
function shots.shell(o)
  return with(shots.solid(o), {
    Rigidbody { mass = 1 },
    object "Casing" { layer = o.layer or "Fragment", SphereCollider { radius = 0.15, bounce = 0.3 } },
  })
end

return shots
