-- Turns an enemy's design into the dream's version of it, which has the player's face and comes and goes in a puff.

local P, layers = require "lib/palette", require "lib/effects/layers"

local BODY_TIME = 2.5  -- seconds

local function is_head(shape)
  if type(shape) ~= "table" then return false end
  return shape.bone == "Head" or (#shape == 1 and is_head(shape[1]))
end

local function headless(model)
  local rest = with(model)
  for index, shape in ipairs(rest) do
    if is_head(shape) then rest[index] = false end
  end
  return rest
end

local function puff(height)
  return object "Puff" {
    at = { 0, 0.3 * height, 0 }, scale = height / 1.6,
    layers.puffs { burst = 14, spread = 180, colors = { P.lilac, P.white, P.neonViolet } }, layers.stars {},
  }
end

-- `changes.face` is { at =, radius =, and shapes to go round it, for a face of radius 1 }; `at` is from the head bone.
return function(base, changes)
  local design = with(with(base, { renderer = {}, fields = {} }), changes)
  design.home, design.start = nil, nil
  local face, dead = design.face, design.dead or {}
  if face then
    design.model = headless(design.model)
    design.onBones = { design.onBones or false, override "//Head" {
      prefab "prefabs/people/your_face" { at = face.at, scale = face.radius, face[1] and Model { { table.unpack(face) } } or false },
    } }
  end
  design.extras = { design.extras or false, puff(design.height) }
  design.dead = { nodes = dead.nodes, speed = 10, extras = { dead.extras or false, RagdollDestroyer { DestroyTime = BODY_TIME } } }
  return design
end
