-- The cars have taken to the air, in layers. A few wait on the ground for whoever wants one.
local S, N = require "lib/shapes", require "lib/city/neon"
local plan, traffic = require "lib/city/plan", require "lib/vehicles/traffic"

local ROUTES = {
  square = { 5, "small_car", "large_car", "van" }, market = { 9, "van", "small_car", "large_car" }, downtown = { 16, "large_car", "bus" },
  midtown = { 12, "large_car", "small_car" }, high_street = { 6, "bus", "small_car" }, industry = { 20, "truck", "van" },
  fairground = { 14, "small_car", "van" }, seafront = { 22, "large_car", "small_car" }, uptown = { 26, "large_car" }, terraces = { 11, "van" },
}

-- From below, a car would be lost against the dusk.
local LIFTERS = { S.row(2, { 0, 0, 2 }, S.torus { 0.7, 0.13, at = { 0, -0.45, 0 }, segments = 8, sides = 3, color = N.blue, glow = 1 }) }

local routes = {}
for use, route in pairs(ROUTES) do
  table.insert(routes, traffic.loop(plan.blocks[use], { table.unpack(route, 2) }, { seed = #routes, hover = route[1],
    extras = object "Lifters" { Model { LIFTERS, castShadows = false, drawDistance = 160 } } }))
end

local park, start = plan.lots.carPark, plan.start.at

return {
  prefab "prefabs/vehicles/manager" {},
  object "Traffic" { routes },
  object "Parked" {
    traffic.parked("large_car", start[1] + 10, -3.5, 90, 2), traffic.parked("small_car", 86, -63.5, -90, 3),
    traffic.parked("small_car", park.x - 5, park.z, 180, 1), traffic.parked("van", park.x, park.z, 180, 3), traffic.parked("bus", park.x + 6, park.z, 180),
    traffic.parked("large_car", -63.5, 40, 0, 5),
  },
}
