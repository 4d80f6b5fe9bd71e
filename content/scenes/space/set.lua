-- What is seen in space. The battle has one set and each cut-scene its own, so that they need not hide the fighters.

local P, art, vec = require "lib/palette", require "models/space/scenery", require "lib/vec"

local set = { SUN = vec(330, 130, 560), DREAMER = vec(0, -68, 85), DREAMER_SCALE = 60, FACING = { 0, 180, 0 } }
set.DREAMER_FACE = set.DREAMER + require("lib/people/skull").centre * set.DREAMER_SCALE
set.BACKSTAGE = { 0, 0, -2500 }  -- out of the camera's reach

local function far(model, material)
  return Model { model, materials = material and { material }, castShadows = false, drawDistance = 1500 }
end

function set.person(name, fields)
  return prefab "prefabs/people/person"(with({ name = name, rotation = set.FACING, CharacterCustomController { IsYou = true } }, fields))
end

-- Signals that give the person at `path` an expression.
function set.face(path, shape, weight)
  return each({ "Male", "Female" }, function(sex) return call(path .. "/" .. sex, "CharacterCustomization.SetFaceShape", shape, weight) end)
end

set.objects = {
  object "Crossing" { Model { art.crossing, castShadows = false } },
  object "Stars" { far(art.stars, "materials/unlit"), AutoRotate { RotationSpeed = { -0.6, 0.2, 0 }, ignoreTimeScale = true } },
  object "Planets" { far(art.planets) },
  object "Sun" { at = set.SUN, rotation = { 0, 30, 0 }, far(art.sun, "materials/unlit"), AutoRotate { RotationSpeed = { 0, 0, 6 }, ignoreTimeScale = true } },
  object "Stardust" {
    at = { 0, 0, 70 },
    ParticleSystem {
      emitter = "Box", box = { 170, 90, 120 }, direction = { 0, 0, -1 }, spread = 0, looping = true, realTime = true, rate = 45, speed = 70, lifetime = 2,
      shape = "Disc", facing = "Velocity", stretch = 0.05, size = 0.12, glow = 1, colors = { P.white, P.neonBlue, P.lilac },
    },
  },
  set.person("Dreamer", { at = set.DREAMER, scale = set.DREAMER_SCALE }),
}

return set
