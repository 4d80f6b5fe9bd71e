-- The vehicles of the present-day town, moving and parked.
local S, P = require "lib/shapes", require "lib/palette"
local plan, traffic = require "lib/city/plan", require "lib/vehicles/traffic"

local ROUTES = {
  square = { "small_car", "large_car" }, market = { "van", "small_car" }, downtown = { "large_car", "bus" },
  midtown = { "large_car", "small_car" }, high_street = { "bus", "small_car" }, industry = { "cargo_truck", "truck" },
  fairground = { "small_car", "van" }, seafront = { "large_car", "truck" }, uptown = { "large_car" }, suburb = { "small_car" },
  terraces = { "van" }, power = { "cargo_truck" }, gardens = { "small_car" },
}

local TOWN = { x = 0, z = 0, width = 2 * plan.lines[#plan.lines] - plan.roadWidth }

local function rails()
  local out = plan.lines[#plan.lines] + plan.laneOffset
  local rail = S.quad { { 0.12, 2 * out - 8 }, facing = "up", at = { out, 0.03, 0 }, color = P.steel }
  return object "Rails" { MeshRenderer { mesh = S.around(4, S.row(2, { 1.7, 0, 0 }, rail)), castShadows = false } }
end

local park, start, field = plan.lots.carPark, plan.start.at, plan.lots.northRow

return {
  prefab "prefabs/vehicles/manager" {},
  object "Traffic" {
    traffic.around_blocks(ROUTES), traffic.loop(TOWN, { "tram", "bus", "tram", "cargo_truck" }, { outer = true }), rails(),
  },
  object "Parked" {
    traffic.parked("small_car", park.x - 7.25, park.z + 6, 0, 3), traffic.parked("large_car", park.x - 1.45, park.z + 6, 180, 7),
    traffic.parked("van", park.x + 1.45, park.z + 6, 0, 3), traffic.parked("truck", park.x + 7.25, park.z + 6, 180, 2),
    traffic.parked("red_bike", park.x, park.z - 4, 200),
    traffic.parked("scooter", start[1] + 9, -6.6, 90), traffic.parked("bike", start[1] - 9, -6.6, -90),
    traffic.parked("scooter", -36, 6.6, 90, 2), traffic.parked("bike", -66.6, -34, 0, 2), traffic.parked("bike", -20, -126.5, 90, 3),
    traffic.parked("propeller_plane", field[2].x, field[2].z, 180), traffic.parked("jet", field[3].x, field[3].z, 180),
  },
}
