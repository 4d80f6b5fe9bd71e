-- The vehicles of the future. The traffic floats low enough to be boarded, but for the express lanes overhead.
local S, N = require "lib/shapes", require "lib/city/neon"
local plan, traffic = require "lib/city/plan", require "lib/vehicles/traffic"

local ROUTES = {
  square = { "small_car", "large_car" }, market = { "van", "small_car" }, downtown = { "large_car", "bus" },
  midtown = { "large_car", "truck" }, high_street = { "bus", "small_car" }, industry = { "cargo_truck" },
  fairground = { "small_car", "van" }, seafront = { "large_car" }, uptown = { "large_car" },
}

-- From below, a car would be lost against the dusk.
local LIFTERS = { S.row(2, { 0, 0, 2 }, S.torus { 0.7, 0.13, at = { 0, -0.45, 0 }, segments = 8, sides = 3, color = N.blue, glow = 1 }) }

local function express(use, index)
  return traffic.loop(plan.blocks[use], { "small_car", "large_car" }, {
    seed = index, hover = 5 + 4 * index, extras = object "Lifters" { Model { LIFTERS, castShadows = false, drawDistance = 100 } },
  })
end

local park, start = plan.lots.carPark, plan.start.at

return {
  prefab "prefabs/vehicles/manager" {},
  object "Traffic" { traffic.around_blocks(ROUTES, 1.2), each({ "square", "market", "plaza", "midtown" }, express) },
  object "Parked" {
    traffic.parked("large_car", start[1] + 12, -6.6, 90, 8), traffic.parked("small_car", park.x - 7.25, park.z + 6, 0, 2),
    traffic.parked("cargo_truck", park.x + 7.25, park.z + 4, 180), traffic.parked("small_car", plan.lots.plaza[2].x - 15, -63.5, -90, 3),
  },
}
