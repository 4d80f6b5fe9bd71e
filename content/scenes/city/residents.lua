-- The animals that simply live here, and mind their own business until the deer does not.
local plan = require "lib/city/plan"

local meadow, plaza = plan.lots.meadow, plan.lots.plaza[4]

local function lives(name, x, z, heading, y)
  return prefab("prefabs/enemies/" .. name) { at = { x, y or plan.kerb, z }, rotation = { 0, heading, 0 } }
end

return object "Residents" {
  lives("koala", plaza.x, plaza.z, -45),
  lives("cow", meadow.x, meadow.z - 25, 60),
  lives("horse", meadow.x, meadow.z + 20, 100), lives("horse", meadow.x - 3, meadow.z + 34, 200),
  lives("elephant", -120, 22, 180, 0),
  -- Where else but on the crossings?
  lives("zebra", 52.5, 0, 0, 0), lives("zebra", 0, -52.5, 90, 0),
  lives("tv_man", 18, 10, 140), lives("tv_man", -30, -6.5, 90), lives("tv_man", 30, 66.5, 270),
  lives("dunkleosteus", 12, plan.shore(12) - 10, 0, 0.5),
  lives("anomalocaris", plan.pier.x - 34, plan.pier.z - 12, 0, plan.seaLevel + 0.1),
}
