-- A generator that monkeys push round. Whoever places it gives its SlaveRotator the Cables.
local plant, vec = require "models/city/power_plant", require "lib/vec"

local function pusher(index)
  local heading = 360 / plant.WHEEL_BARS * index
  return prefab "prefabs/enemies/monkey" {
    name = "Monkey " .. index, at = vec(3.6, 0.05, -0.85):turned(heading), rotation = { 0, heading, 0 },
    NavMeshAgent { enabled = false },
  }
end

return object "Pushers Wheel" {
  MeshRenderer { mesh = plant.wheel_base, castShadows = false },
  CapsuleCollider { radius = 0.9, height = 5, center = { 0, 1.5, 0 } },
  object "Wheel" {
    SlaveRotator { RotationSpeed = { 0, -5, 0 }, SlaveParent = ref "Pushers" },
    MeshRenderer { mesh = plant.wheel, materials = { "materials/building" } },
    object "Pushers" { each(plant.WHEEL_BARS, pusher) },
  },
}
