-- It flies at the deer in wide turns, and bites in passing. It has no graph: see prefabs/enemies/shark.
local sea = require "models/enemies/sea_life"

local swim = sea.swim(0.6, 1, { 0, 18, 0 }, true)

return {
  name = "Shark", rig = sea.rig, model = sea.shark, height = 2, mass = 200, steadfast = true, idle = swim, move = swim,
  ragdoll = { girth = 0.5 },
}
