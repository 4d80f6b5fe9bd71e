-- Aeroplanes, which taxi and take long hops, and the ship. lib/vehicles/vehicle says what a design holds.
local S, P, C = require "lib/shapes", require "lib/palette", require "lib/vehicles/coachwork"

-- Both wings, from the root's chord { back z, front z } to the tip's.
local function wings(y, span, root, tip, color)
  return S.extrude { { 0, root[1] }, { span, tip[1] }, { span, tip[2] }, { 0, root[2] }, axis = "y", depth = 0.12,
    at = { 0, y, 0 }, color = color, mirror = true }
end

local function fin(y, back, length, height, color)
  return S.extrude { { back + 0.1, y }, { back - 0.25, y + height }, { back + 0.35, y + height }, { back + length, y }, axis = "x", depth = 0.12, color = color }
end

local function undercarriage(x, y, ...)
  return each({ ... }, function(z) return { mirror = true, C.rod({ x, 0.3, z }, { 0.3, y, z }, 0.05, P.iron) } end)
end

local craft = {}

craft.propeller_plane = {
  name = "Biplane", kind = "Plane_Propellor", durability = 2, type = "Other",
  S.loft { { { 0, 1.4, -3 }, 0.14 }, { { 0, 1.25, -1.2 }, 0.45 }, { { 0, 1.2, 0.6 }, 0.58 }, { { 0, 1.2, 1.7 }, 0.55, color = P.red },
    { { 0, 1.2, 2.3 }, 0.42 }, steps = 2, caps = "flat", color = P.yellow, gloss = 0.4 },
  wings(0.9, 3.2, { 0.1, 1.4 }, { 0.35, 1.25 }, P.red), wings(2.2, 3.5, { 0.4, 1.7 }, { 0.6, 1.55 }, P.red),
  wings(1.42, 1.3, { -3, -2.1 }, { -3, -2.55 }, P.red), fin(1.45, -3, 1, 1, P.red),
  { mirror = true, C.rod({ 2.4, 0.9, 0.8 }, { 2.4, 2.2, 1.1 }, 0.05, P.wood), C.rod({ 0.4, 1.5, 1 }, { 0.7, 2.2, 1.1 }, 0.05, P.wood),
    S.disc { 0.4, facing = "up", at = { 2.6, 2.27, 1.05 }, color = P.white } },
  S.ellipsoid { { 0.4, 0.12, 0.5 }, at = { 0, 1.68, -0.5 }, segments = 8, color = P.darkBrown },
  S.cone { radius = 0.18, height = 0.4, axis = "z", segments = 8, at = { 0, 1.2, 2.5 }, color = P.steel },
  undercarriage(0.9, 1, 1.3, -1.3),
  propeller = { at = { 0, 1.2, 2.42 }, S.box { { 2, 0.2, 0.05 }, bevel = 0.02, color = P.darkBrown } },
  size = { 2, 1.8, 5.4 }, wheels = { radius = 0.3, x = 0.95, back = -1.3, front = 1.3 },
  driver = { hips = { 0, 1.5, -0.6 }, hands = { -0.22, 1.85, 0.05 }, reach = 0.6 },
  drive = { mass = 800, top = 27, turn = 95, jump = 5, gravity = 5, pitch = 1.3 },
}

craft.jet = {
  name = "Jet", kind = "Plane_Ground_Jet", durability = 3, type = "Train",
  S.loft { { { 0, 1.95, -4.4 }, 0.2 }, { { 0, 1.65, -2.4 }, 0.8 }, { { 0, 1.65, 0 }, 0.85 }, { { 0, 1.65, 2.4 }, 0.85 }, { { 0, 1.5, 3.6 }, 0.55, color = P.navy },
    { { 0, 1.4, 4.2 }, 0.2 }, steps = 2, segments = 10, color = P.white, belly = P.blue, gloss = 0.6 },
  S.ellipsoid { { 0.56, 0.3, 0.6 }, at = { 0, 2.02, 3 }, segments = 8, color = C.GLASS, gloss = 1 },
  wings(1.25, 4.2, { -1.2, 1.4 }, { -2, -1.3 }, P.steel), wings(3.7, 1.6, { -4.5, -3.7 }, { -4.9, -4.5 }, P.blue), fin(2, -4.3, 1.9, 1.7, P.blue),
  { mirror = true,
    S.row(6, { 0, 0, 0.65 }, S.ellipsoid { { 0.06, 0.15, 0.14 }, segments = 6, rings = 3, at = { 0.8, 1.85, 0.3 }, color = C.GLASS }),
    S.cylinder { radius = 0.4, height = 1.5, axis = "z", segments = 8, at = { 1.1, 2.05, -2.6 }, color = P.navy },
    S.disc { 0.3, segments = 8, facing = "back", at = { 1.1, 2.05, -3.37 }, color = P.fire, glow = 1 },
    S.disc { 0.32, segments = 8, facing = "front", at = { 1.1, 2.05, -1.83 }, color = P.black } },
  undercarriage(1.1, 1.2, 2.4, -1.6),
  size = { 2.4, 2.5, 8.2 }, wheels = { radius = 0.32, x = 1.15, back = -1.6, front = 2.4 },
  driver = { hips = { 0, 2.55, 1.4 }, hands = { -0.35, 2.5, 2.2 }, feet = { -0.85, 1.9, 1.7 }, reach = 1.1, lean = 0.3 },
  drive = { mass = 3000, top = 40, turn = 80, jump = 5.5, gravity = 6, pitch = 2.2, attack = "Truck_Tackle", trail = P.white },
}

-- Its deck is level with the quay, and clear for prefabs/city/extras/sushi_ship.
local SHIP_PROW = { { -3, 11 }, { 3, 11 }, { 0, 15 } }
craft.ship = {
  name = "Ship", kind = "Ship", type = "Ship", durability = false, floats = true,
  hulls = {
    { panes = 5, corner = 1.5, { -0.5, 3.6, -10, 9, color = P.darkRed }, { 0.35, 4.2, -10.7, 10.3, color = P.navy }, { 0.8, 4.5, -11, 11, color = P.white },
      { 1.2, 4.55, -11.05, 11.2, color = P.tan }, { 1.13, 4.3, -10.8, 11 } },
    { color = P.white, { 1.1, 1.7, 6.5, 9.8 }, { 2.4, 1.7, 6.5, 9.8, glass = true }, { 3.3, 1.65, 6.55, 9.6, color = P.red }, { 3.55, 1.9, 6.3, 9.9 } },
  },
  S.extrude { outline = SHIP_PROW, axis = "y", depth = 0.5, at = { 0, 0.93, 0 }, color = P.white },
  S.extrude { { 9, -0.5 }, { 14.6, 0.7 }, { 9, 0.7 }, axis = "x", depth = 0.9, color = P.navy },
  S.lathe { { 0.75, 0, P.yellow }, { 0.7, 3.4, P.black }, { 0.68, 4 }, at = { 2.9, 1.1, 7.4 }, segments = 10 },
  S.torus { radius = 0.4, thickness = 0.12, sides = 4, segments = 8, axis = "x", at = { 1.75, 1.8, 8.6 }, color = P.orange, mirror = true },
  size = { 9, 1.15, 22 }, prow = SHIP_PROW, wheels = { radius = 0.5, x = 3.6, back = -8, front = 8, model = false }, exhaust = { 2.9, 5.2, 7.4 },
  driver = { hips = { 0, 3.7, 7.8 }, hands = { -0.95, 4.35, 8 }, feet = { -0.25, 3.6, 8.6 }, reach = 0.9 },
  drive = { mass = 20000, top = 20, turn = 50, pitch = 0.6, attack = "Truck_Tackle" },
}

return craft
