-- The descendants of the town's animals, who also mind their own business until the deer does not.
local plan = require "lib/city/plan"

local blocks, plaza = plan.blocks, plan.lots.plaza[4]

local function lives(name, x, z, heading)
  return prefab("prefabs/enemies/" .. name) { at = { x, plan.kerb, z }, rotation = { 0, heading, 0 } }
end

return object "Residents" {
  lives("holo_koala", plaza.x, plaza.z, -45),
  lives("chrome_cow", plan.lots.meadow.x, plan.lots.meadow.z, 60), lives("big_horse", blocks.park.x + 4, blocks.park.z - 4, 100),
  lives("eel", 0, 30, 120), lives("eel", 70, -60, 40), lives("eel", 90, 60, 270), lives("eel", plan.quay.x, plan.quay.z, 0),
  lives("tv_man", -30, -6.5, 90),
}
