-- The big things that do more than shatter.

local plan = require "lib/city/plan"

local function on(lot, path, heading, scale)
  return prefab(path) { at = { lot.x, plan.kerb, lot.z }, rotation = { 0, heading, 0 }, scale = scale }
end

return object "Attractions" {
  on(plan.lots.fairground[1], "prefabs/residents/hamster_wheel", 180),
  on(plan.lots.plaza[1], "prefabs/residents/rhino", -45, 2),
}
