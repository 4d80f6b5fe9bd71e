-- Designs of what stands on the quay and floats beside it.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local harbour = {}

-- color
function harbour.container(o)
  local function ribs(count) return S.row(count, { 0.7, 0, 0 }, F.panel(0, 1.3, 0.22, 2.2, P.darker(o.color, 0.15))) end
  return {
    name = "Container", seen = 200, solids = { S.box { { 2.5, 2.6, 6 }, base = { 0, 0, 0 }, color = o.color } },
    F.walls(2.5, 6, { all = ribs(3), sides = ribs(8) }),
  }
end

function harbour.crate()
  return {
    name = "Crate", solids = { S.box { 1.1, base = { 0, 0, 0 }, color = P.tan } },
    F.walls(1.1, 1.1, { all = { F.panel(0, 0.55, 0.84, 0.84, P.wood, 0.3), S.quad { { 0.14, 1.25 }, at = { 0, 0.55, 0.025 }, rotation = { 0, 0, 45 }, color = P.tan } } }),
  }
end

function harbour.barrel()
  return {
    name = "Barrel",
    solids = { S.lathe { { 0.36, 0 }, { 0.42, 0.38, P.white }, { 0.42, 0.68 }, { 0.36, 1.06 }, segments = 8, color = P.red } },
  }
end

-- color
function harbour.sailing_boat(o)
  return {
    name = "SailingBoat", seen = 400,
    solids = { S.extrude { { -1, -2.8 }, { -1.3, 0 }, { -0.9, 2 }, { 0, 3.4 }, { 0.9, 2 }, { 1.3, 0 }, { 1, -2.8 }, axis = "y", depth = 1.4, bevel = 0.25, color = o.color } },
    S.box { { 1.4, 0.6, 2 }, base = { 0, 0.7, -0.6 }, taper = 0.8, color = P.white }, F.beam({ 0, 0.7, 0.7 }, { 0, 8, 0.7 }, 0.08, P.wood),
    { twoSided = true, glow = 0.15, S.polygon { { 0.6, 1.7 }, { 0.6, 7.8 }, { -2.8, 1.7 }, facing = "right", color = P.white },
      S.polygon { { 0.9, 1.3 }, { 0.8, 7 }, { 3.2, 1.1 }, facing = "right", color = P.butter } },
  }
end

function harbour.buoy()
  return {
    name = "Buoy", seen = 150,
    solids = { S.lathe { { 0.7, -0.4 }, { 0.7, 0.3, P.white }, { 0.4, 1 }, { 0, 1.8 }, segments = 6, smooth = false, color = P.red } },
  }
end

function harbour.lifeguard_tower()
  return {
    name = "LifeguardTower", seen = 160, bounds = { S.box { { 1.8, 2.2, 1.8 }, base = { 0, 0, 0 } } },
    solids = { S.box { { 2.2, 2, 2.2 }, base = { 0, 2.2, 0 }, color = P.yellow } },
    S.around(4, F.beam({ 1.2, -0.5, 1.2 }, { 0.9, 2.2, 0.9 }, 0.12, P.white)), F.band(2.2, 2.2, 2.1, 0.15, P.white, 0.5),
    S.box { { 3, 0.9, 3 }, base = { 0, 4.2, 0 }, taper = 0, color = P.red }, F.walls(2.2, 2.2, { all = F.glass(0, 3.5, 1.6, 0.8) }),
    S.torus { 0.3, 0.1, axis = "z", at = { 0, 2.65, 1.2 }, segments = 8, sides = 3, color = P.red },
  }
end

-- The salute cannon's carriage on its two spoked wheels. It points along +Z.
function harbour.cannon_carriage()
  local wheel = {
    S.torus { 0.55, 0.07, axis = "x", sides = 10, color = P.darkBrown },
    S.around(6, S.box { { 0.06, 1.0, 0.07 }, color = P.wood }, "x"),
    S.cylinder { 0.14, 0.22, axis = "x", segments = 6, color = P.iron },
  }
  return {
    S.box { { 0.7, 0.35, 1.9 }, at = { 0, 0.62, -0.25 }, rotation = { -8, 0, 0 }, color = P.wood },
    S.box { { 0.16, 0.5, 1.5 }, at = { 0.36, 0.8, -0.1 }, color = P.brown }, S.box { { 0.16, 0.5, 1.5 }, at = { -0.36, 0.8, -0.1 }, color = P.brown },
    S.cylinder { 0.06, 1.1, axis = "x", at = { 0, 0.55, 0.25 }, segments = 6, color = P.iron },
    { at = { 0.55, 0.55, 0.25 }, wheel }, { at = { -0.55, 0.55, 0.25 }, wheel },
  }
end

-- Its bronze barrel, about its trunnions.
function harbour.cannon_barrel()
  return {
    S.lathe { { 0.3, -0.9 }, { 0.3, -0.55 }, { 0.26, -0.5 }, { 0.22, 0.9 }, { 0.27, 0.95 }, { 0.27, 1.1 }, { 0.16, 1.1 }, axis = "z", segments = 10, color = P.gold, gloss = 0.8 },
    S.sphere { 0.17, at = { 0, 0, -1.02 }, segments = 6, rings = 3, color = P.gold, gloss = 0.8 },
    S.cylinder { 0.08, 0.82, axis = "x", segments = 6, color = P.iron },
    S.cylinder { 0.15, 0.02, axis = "z", at = { 0, 0, 1.1 }, segments = 8, color = P.black },
  }
end

return harbour
