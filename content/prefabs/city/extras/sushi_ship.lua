-- The ship's restaurant, which stays aboard while its hull is swapped for the driven one. Its origin is a vehicle's.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"
local vehicle, design, nigiri = require "lib/vehicles/vehicle", require("models/vehicles/craft").ship, require("models/weapons/ammunition").nigiri

local DECK, RADIUS, COUNTER, LAP = design.size[2] - vehicle.HEIGHT, 2.7, 0.7, 14
local TOPPINGS = { P.coral, P.red, P.yellow, P.pink, P.orange }

local function carousel(name, shapes)
  local keys = each(5, function(i) return { LAP * (i - 1) / 4, 0, 90 * (i - 1), 0 } end)
  local lap = { length = LAP, loop = true, tracks = { { "Turning", rotation = keys } } }
  return object(name) {
    at = { 0, COUNTER, 0 }, Animator { { layers = { { states = { { "Run", lap } } } } } },
    object "Turning" { MeshRenderer { mesh = shapes, drawDistance = 80 } },
  }
end

local slats = S.around(24, S.box { { 0.6, 0.06, 1.1 }, at = { 0, 0.03, RADIUS }, color = P.steel }, "y")
local plates = each(10, function(i)
  return { rotation = { 0, 36 * i, 0 },
    S.cylinder { 0.4, 0.08, top = 0.55, base = { 0, 0.06, RADIUS }, color = i % 2 == 0 and P.blue or P.gold, segments = 10 },
    { at = { 0, 0.3, RADIUS }, scale = 1.6, rotation = { 0, 90, 0 }, nigiri(TOPPINGS[i % #TOPPINGS + 1]) } }
end)

local counter = S.cylinder { RADIUS + 0.7, COUNTER, base = { 0, 0, 0 }, color = P.darkRed, segments = 16 }
local fittings = {
  counter, S.cylinder { RADIUS - 0.7, 0.08, base = { 0, COUNTER, 0 }, color = P.cream, segments = 16 },
  { at = { -3.9, 0, 0 }, rotation = { 0, 90, 0 }, zone.arch("SUSHI", { 0, 4.4, 0 }, P.red, 1.1),
    S.row(4, { 1.5, 0, 0 }, S.ellipsoid { { 0.3, 0.4, 0.3 }, at = { 0, 2.9, 0 }, color = P.coral, nightGlow = 1, segments = 8 }) },
}

return object "Sushi Ship" {
  at = { 0, vehicle.HEIGHT, 0 }, Rigidbody { isKinematic = true }, NavMeshObstacle { radius = 4 },
  DLCShip {
    sushiRail = ref "Deck/Rail", sushi = ref "Deck/Sushi", shipSwitch = ref "Deck/Pressure Plate/Plate", move = 40, duration = 12,
    colliders = { ref "Deck", ref "Wheelhouse", ref "Deck/Pressure Plate/Plate/Surface" }, vehicleChangerTransform = ref "Ship", navMeshObstacle = ref ".",
  },
  vehicle.city(design),
  object "Wheelhouse" { BoxCollider { size = { 3.4, 2.4, 3.3 }, center = { 0, DECK + 1.2, 8.15 } } },
  object "Deck" {
    at = { 0, DECK, 0 }, MeshRenderer { mesh = fittings }, MeshCollider { mesh = counter, convex = true },
    carousel("Rail", slats), carousel("Sushi", plates),
    prefab "prefabs/city/zones/pressure_plate" { at = { 0, 0, -7 }, override "Plate" { Switch { keyType = "Deer" } } },
  },
}
