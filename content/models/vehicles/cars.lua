-- Whatever has four wheels and a cabin. lib/vehicles/vehicle says what a design holds.
local S, P, C = require "lib/shapes", require "lib/palette", require "lib/vehicles/coachwork"

local PAINTS = { P.red, P.sky, P.yellow, P.mint, P.white, P.orange, P.blue, P.pink }
local TRIM = P.charcoal

local cars = {}

cars.small = {
  name = "Hatchback", kind = "Car_Small", paints = PAINTS, flies = true, durability = 1.6,
  hulls = { {
    { 0.26, 0.82, -1.7, 1.7, color = TRIM }, { 0.46, 0.84, -1.72, 1.72, color = C.PAINT }, { 0.82, 0.82, -1.68, 1.68 },
    { 0.95, 0.78, -1.62, 1.5 }, { 1.02, 0.76, -1.58, 0.78, glass = true }, { 1.5, 0.64, -1.25, 0.3 }, { 1.58, 0.55, -1.1, 0.18 },
  } },
  C.lamps(0.52, 0.66, -1.7, 1.7), C.mirrors(0.88, 1.08, 0.6),
  size = { 1.68, 1.55, 3.44 }, wheels = { radius = 0.34, x = 0.76, back = -1.05, front = 1.08 },
  driver = { neck = { 0, 1.5, -0.25 }, reach = 0.5, window = { -0.72, 1.15, 0 } },
  drive = { mass = 900, top = 25, turn = 115 },
}

cars.large = {
  name = "Saloon", kind = "Car_Large", paints = PAINTS, flies = true, durability = 1.8,
  hulls = { {
    { 0.26, 0.92, -2.3, 2.3, color = P.grey }, { 0.46, 0.95, -2.32, 2.32, color = C.PAINT }, { 0.82, 0.93, -2.28, 2.28 },
    { 0.93, 0.88, -2.2, 2.15 }, { 0.98, 0.84, -1.5, 0.95, glass = true }, { 1.42, 0.68, -1.05, 0.35 }, { 1.49, 0.58, -0.9, 0.22 },
  } },
  C.lamps(0.62, 0.66, -2.3, 2.3), C.mirrors(0.97, 1.05, 0.75),
  S.box { { 0.1, 0.22, 0.9 }, base = { 0.8, 0.9, -1.8 }, taper = { 0.5, 0.3 }, lean = { 0, -0.35 }, color = C.PAINT, mirror = true },
  size = { 1.9, 1.46, 4.64 }, wheels = { radius = 0.37, x = 0.85, back = -1.4, front = 1.45 },
  driver = { neck = { 0, 1.42, -0.25 }, reach = 0.5, window = { -0.78, 1.1, 0 } },
  drive = { mass = 1400, top = 31, turn = 100 },
}

cars.van = {
  name = "Van", kind = "Car_Van", paints = { P.white, P.butter, P.mint, P.pink }, flies = true, durability = 2,
  hulls = {
    { { 0.3, 0.96, -2.3, 2.3, color = TRIM }, { 0.52, 0.98, -2.32, 2.32, color = C.PAINT }, { 1, 0.97, -2.3, 2.28 }, { 1.2, 0.95, -2.3, 1.95 } },
    { panes = 1, { 1.2, 0.94, 0.3, 1.75, glass = true }, { 1.9, 0.86, 0.3, 1.2 }, { 2.1, 0.78, 0.3, 0.95 } },
    { { 1.2, 0.95, -2.3, 0.5 }, { 2, 0.95, -2.3, 0.5 }, { 2.14, 0.82, -2.2, 0.5 } },
  },
  C.lamps(0.64, 0.8, -2.31, 2.3), C.mirrors(1.05, 1.35, 1.5), C.signwriting("BUNS", 0.95, 1.6, -0.9, 0.42, P.darkRed),
  S.quad { { 0.6, 0.45 }, facing = "back", at = { 0.38, 1.65, -2.32 }, color = C.GLASS, mirror = true },
  size = { 1.96, 2.1, 4.64 }, wheels = { radius = 0.39, x = 0.88, back = -1.4, front = 1.45 },
  driver = { neck = { 0, 2.05, 0.6 }, reach = 0.55, window = { -0.88, 1.4, 0.9 } },
  drive = { mass = 1800, top = 24, turn = 90 },
}

cars.truck = {
  name = "Pickup", kind = "Car_Truck", paints = { P.teal, P.red, P.olive, P.orange }, flies = true, durability = 2.2,
  hulls = {
    { { 0.5, 1, -2.5, 2.5, color = P.grey }, { 0.72, 1.03, -2.52, 2.52, color = C.PAINT }, { 1.2, 1.01, -2.5, 2.48 }, { 1.3, 0.97, -2.48, 2.3 } },
    { panes = 1, { 1.3, 0.93, -0.5, 1.2, glass = true }, { 1.92, 0.8, -0.42, 0.75 }, { 2.02, 0.7, -0.32, 0.6 } },
  },
  C.lamps(0.68, 0.98, -2.51, 2.5), C.mirrors(1.05, 1.45, 1),
  S.quad { { 1.6, 1.7 }, facing = "up", at = { 0, 1.33, -1.5 }, color = P.black },
  S.row(3, { 0.5, 0, 0 }, S.cylinder { radius = 0.24, height = 2, axis = "z", segments = 6, at = { 0, 1.52, -1.65 }, color = P.wood }),
  S.row(4, { 0.32, 0, 0 }, S.box { { 0.2, 0.14, 0.1 }, at = { 0, 2.08, 0.55 }, color = P.lamp, glow = 0.5 }),
  size = { 2.06, 2, 5.04 }, wheels = { radius = 0.52, x = 0.95, back = -1.55, front = 1.6, width = 0.4 },
  driver = { neck = { 0, 1.95, 0.05 }, reach = 0.55, window = { -0.86, 1.45, 0.3 } },
  drive = { mass = 2200, top = 26, turn = 95, jump = 10, attack = "Truck_Tackle" },
}

cars.cargo_truck = {
  name = "Lorry", kind = "Car_CargoTruck", flies = true, durability = 3,
  hulls = {
    { color = P.blue, panes = 1, { 0.45, 1.15, 1.5, 3.5, color = TRIM }, { 0.8, 1.17, 1.5, 3.52, color = P.blue },
      { 1.65, 1.16, 1.5, 3.5, glass = true }, { 2.45, 1.08, 1.5, 3.25 }, { 2.65, 0.95, 1.5, 3.05 } },
    { panes = 3, corner = 0.06, { 1.05, 1.22, -3.5, 1.4, color = P.orange }, { 1.45, 1.22, -3.5, 1.4, color = P.white }, { 3.3, 1.22, -3.5, 1.4 } },
  },
  S.box { { 1.6, 0.5, 5 }, at = { 0, 0.8, -0.9 }, color = TRIM },
  C.lamps(0.8, 1.15, -3.5, 3.51), C.mirrors(1.3, 2, 3.1), C.signwriting("FRAGILE", 1.22, 2.35, -1.05, 0.6, P.red),
  S.quad { { 0.06, 1.8 }, facing = "back", at = { 0, 2.35, -3.52 }, color = P.grey },
  size = { 2.4, 3.3, 7.04 }, wheels = { radius = 0.52, x = 1.03, back = -2.2, front = 2.4, width = 0.42 },
  driver = { neck = { 0, 2.6, 2.3 }, reach = 1.5, window = { -1.12, 1.85, 2.5 } },
  drive = { mass = 5000, top = 22, turn = 75, attack = "Truck_Tackle" }, type = "Other",
}

cars.bus = {
  name = "Bus", kind = "Car_Bus", flies = true, durability = 3,
  hulls = { {
    panes = 6, { 0.35, 1.22, -4.4, 4.4, color = TRIM }, { 0.6, 1.25, -4.42, 4.42, color = P.yellow }, { 1.25, 1.25, -4.42, 4.42, color = P.teal },
    { 1.5, 1.25, -4.42, 4.42, color = P.cream, glass = true }, { 2.5, 1.2, -4.36, 4.25 }, { 2.8, 1.16, -4.32, 4.2 }, { 2.95, 0.95, -4.1, 4 },
  } },
  C.lamps(0.85, 0.92, -4.42, 4.42), C.mirrors(1.38, 2.2, 4.1), C.signwriting("TOWN LOOP", 1.25, 0.93, -0.2, 0.3, P.navy),
  each({ 3.7, -1.95 }, function(z) return S.row(2, { 0, 0, 0.42 }, S.quad { { 0.36, 1 }, facing = "right", at = { 1.275, 1, z }, color = C.GLASS }) end),
  S.quad { { 1.4, 0.22 }, facing = "front", at = { 0, 2.65, 4.26 }, color = P.orange, glow = 0.8 },
  S.box { { 1.3, 0.2, 2 }, base = { 0, 2.95, -1.8 }, taper = { 0.85, 0.9 }, color = P.stone },
  size = { 2.5, 2.95, 8.84 }, wheels = { radius = 0.5, x = 1.08, back = -3, front = 2.7, width = 0.42 },
  driver = { neck = { 0, 2.9, 2.8 }, reach = 1.1, window = { -1.22, 1.7, 3.5 } },
  drive = { mass = 7000, top = 23, turn = 70, attack = "Truck_Tackle" }, type = "Train",
}

cars.tram = {
  name = "Tram", kind = "Tram", durability = 3.5,
  hulls = {
    { panes = 7, corner = 0.4, { 0.3, 1.1, -4.9, 4.9, color = TRIM }, { 0.6, 1.15, -5, 5, color = P.green }, { 1.4, 1.15, -5, 5, color = P.gold },
      { 1.55, 1.15, -5, 5, color = P.cream, glass = true }, { 2.55, 1.12, -4.9, 4.9, color = P.darkRed }, { 2.7, 1.22, -5.1, 5.1 }, { 2.95, 0.8, -4.6, 4.6 } },
  },
  C.lamps(0.45, 1, -5, 5), C.signwriting("CIRCLE LINE", 1.15, 1, 0, 0.34, P.gold),
  S.box { { 1.1, 0.28, 6 }, base = { 0, 2.95, -0.8 }, color = P.cream },
  C.rod({ 0, 3.2, -1 }, { 0, 3.9, -2.2 }, 0.05, P.iron), C.rod({ 0, 3.9, -2.2 }, { 0, 4.6, -1.2 }, 0.04, P.iron),
  C.rod({ -0.7, 4.6, -1.2 }, { 0.7, 4.6, -1.2 }, 0.05, P.iron),
  size = { 2.3, 2.95, 10 }, wheels = { radius = 0.36, x = 0.85, back = -3, front = 3 },
  driver = { neck = { 0, 2.9, 3.4 }, reach = 1.2, window = { -1.12, 1.75, 3.9 } },
  drive = { mass = 9000, top = 28, turn = 65, attack = "Truck_Tackle" }, type = "Train",
}

return cars
