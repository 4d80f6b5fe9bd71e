-- The vehicles of the future. The traffic floats low enough to be boarded.
local plan, traffic = require "lib/city/plan", require "lib/vehicles/traffic"

local ROUTES = {
  square = { "small_car", "large_car" }, market = { "van", "small_car" }, downtown = { "large_car", "bus" },
  midtown = { "large_car", "truck" }, high_street = { "bus", "small_car" }, industry = { "cargo_truck" },
  fairground = { "small_car", "van" }, seafront = { "large_car" }, uptown = { "large_car" },
}

local park, start = plan.lots.carPark, plan.start.at

return {
  prefab "prefabs/vehicles/manager" {},
  object "Traffic" { traffic.around_blocks(ROUTES, 1.2) },
  object "Parked" {
    traffic.parked("large_car", start[1] + 12, -6.6, 90, 8), traffic.parked("small_car", park.x - 7.25, park.z + 6, 0, 2),
    traffic.parked("cargo_truck", park.x + 7.25, park.z + 4, 180),
  },
}
