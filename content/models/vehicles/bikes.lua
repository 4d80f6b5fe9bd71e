-- Whatever has two wheels. lib/vehicles/vehicle says what a design holds.
local S, P, C = require "lib/shapes", require "lib/palette", require "lib/vehicles/coachwork"

local function handlebars(y, z)
  return C.rod({ -0.34, y, z }, { 0.34, y, z }, 0.025, P.charcoal)
end

local function saddle(y, z, length)
  return S.box { { 0.3, 0.1, length }, at = { 0, y, z }, bevel = 0.04, color = P.darkBrown }
end

local function headlamp(y, z)
  return S.sphere { 0.1, at = { 0, y, z }, segments = 6, color = P.lamp, glow = 0.7 }
end

local function tube(from, to) return C.rod(from, to, 0.03, C.PAINT) end

local bikes = {}

local CRANK, SEAT, STEM, HUB = { 0, 0.33, -0.08 }, { 0, 0.88, -0.26 }, { 0, 0.88, 0.44 }, { 0, 0.38, -0.6 }
bikes.bike = {
  name = "Bicycle", kind = "Bike_Bike", paints = { P.red, P.teal, P.yellow }, durability = 0.9,
  tube(CRANK, SEAT), tube(CRANK, STEM), tube(SEAT, STEM), tube(CRANK, HUB), tube(SEAT, HUB),
  tube({ 0, 0.38, 0.6 }, { 0, 1.12, 0.38 }), handlebars(1.12, 0.38), saddle(0.95, -0.28, 0.32),
  S.box { { 0.36, 0.24, 0.28 }, at = { 0, 0.95, 0.62 }, taper = { 1.15, 1.15 }, color = P.tan },
  size = { 0.6, 1.1, 1.9 }, wheels = { radius = 0.38, back = -0.6, front = 0.6, width = 0.07, model = "spoked_wheel" },
  driver = { hips = { 0, 1.08, -0.28 }, hands = { -0.3, 1.14, 0.38 }, feet = { -0.2, 0.35, 0 }, reach = 0.5 },
  drive = { mass = 120, top = 17, turn = 150, jump = 9, sound = false },
}

bikes.scooter = {
  name = "Scooter", kind = "Bike_Scooter", paints = { P.mint, P.pink, P.butter }, durability = 1,
  S.ellipsoid { { 0.3, 0.27, 0.48 }, at = { 0, 0.55, -0.48 }, segments = 10, color = C.PAINT, gloss = 0.5 },
  S.box { { 0.5, 0.08, 0.75 }, at = { 0, 0.27, 0.1 }, color = P.charcoal },
  S.box { { 0.54, 0.7, 0.1 }, base = { 0, 0.26, 0.48 }, taper = { 0.55, 1 }, lean = { 0, -0.06 }, bevel = 0.04, color = C.PAINT },
  S.dome { { 0.14, 0.2, 0.32 }, at = { 0, 0.36, 0.68 }, segments = 8, color = C.PAINT },
  C.rod({ 0, 0.9, 0.44 }, { 0, 1.1, 0.4 }, 0.05, C.PAINT), handlebars(1.1, 0.4), headlamp(1.1, 0.48), saddle(0.84, -0.4, 0.65),
  S.box { { 0.42, 0.34, 0.38 }, at = { 0, 1, -0.92 }, bevel = 0.04, color = P.white },
  size = { 0.65, 1.1, 2 }, wheels = { radius = 0.25, back = -0.6, front = 0.68, width = 0.16 },
  driver = { hips = { 0, 0.98, -0.35 }, hands = { -0.3, 1.12, 0.4 }, feet = { -0.16, 0.33, 0.2 }, reach = 0.5 },
  drive = { mass = 200, top = 22, turn = 140, pitch = 1.7 },
}

-- An old-fashioned racer, grown too big: bare engine, fat tank, flames and far too many pipes.
bikes.red_bike = {
  name = "Red Motorbike", kind = "AKIRA", tag = "AKIRA", durability = false,
  S.loft { { { 0, 0.95, -0.1 }, 0.14 }, { { 0, 1.02, 0.25 }, { 0.28, 0.21 } }, { { 0, 1.04, 0.62 }, 0.16 }, steps = 2, color = P.red, gloss = 0.9 },
  S.loft { { { 0, 0.82, -0.35 }, { 0.22, 0.12 } }, { { 0, 0.98, -0.9 }, { 0.27, 0.17 } }, { { 0, 1.12, -1.4 }, 0.05 }, steps = 2, color = P.red, gloss = 0.9 },
  S.ellipsoid { { 0.3, 0.3, 0.4 }, at = { 0, 1.08, 0.85 }, segments = 10, color = P.red, gloss = 0.9 },
  S.dome { { 0.22, 0.24, 0.26 }, at = { 0, 1.26, 0.78 }, segments = 8, color = C.GLASS, gloss = 1 },
  S.box { { 0.44, 0.46, 0.8 }, at = { 0, 0.55, 0.05 }, bevel = 0.06, color = P.iron },
  S.row(4, { 0, 0.08, 0 }, S.box { { 0.56, 0.03, 0.4 }, at = { 0, 0.66, 0.2 }, color = P.steel }),
  { mirror = true,
    C.rod({ 0.15, 0.43, 1.05 }, { 0.15, 1, 0.75 }, 0.04, P.gold), C.rod({ 0.2, 0.43, -0.95 }, { 0.18, 0.45, -0.2 }, 0.05, P.red),
    each(2, function(i) return S.limb { { 0.26, 0.28 + 0.1 * i, 0 }, { 0.33, 0.35 + 0.2 * i, -1.3 }, radius = 0.04, tip = 0.08, segments = 6, caps = "flat", color = P.steel, gloss = 1 } end),
    S.polygon { { -0.2, 0 }, { 0.22, 0.08 }, { 0.08, 0 }, { 0.22, -0.08 }, facing = "right", at = { 0.29, 1.03, 0.25 }, color = P.yellow, twoSided = true } },
  handlebars(1.2, 0.55), headlamp(1.08, 1.2), saddle(0.93, -0.4, 0.5),
  S.sphere { 0.07, at = { 0, 1.1, -1.38 }, segments = 6, color = P.fire, glow = 1 },
  size = { 0.75, 1.3, 2.9 }, wheels = { radius = 0.43, back = -0.95, front = 1.05, width = 0.28 },
  driver = { hips = { 0, 1.06, -0.42 }, hands = { -0.3, 1.22, 0.55 }, feet = { -0.3, 0.45, -0.1 }, reach = 0.6, lean = 0.4 },
  drive = { mass = 350, top = 42, turn = 125, jump = 13, pitch = 1.3, attack = "Truck_Tackle", trail = P.fire },
}

return bikes
