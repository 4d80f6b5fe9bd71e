-- Designs of houses and shops. Those of the terraces fit a plot of 11 by 11 metres.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local homes = {}

local SIDE, STOREY = 10.8, 3.2
local plain = F.window(1.3, 1.7, {})

local function window_boxes(y)
  return S.row(3, { 3.2, 0, 0 }, {
    S.box { { 1.7, 0.3, 0.4 }, at = { 0, y, 0.2 }, color = P.wood },
    S.extrude { { -0.8, 0 }, { -0.5, 0.35 }, { 0.5, 0.35 }, { 0.8, 0 }, depth = 0.34, at = { 0, y + 0.15, 0.22 }, color = P.red, belly = P.leaf, bellyLine = 0.2 },
  })
end

-- wall, roof, door, floors, shutters
function homes.townhouse(o)
  local top = o.floors * STOREY + 0.6
  local attic, tiles = F.gable(SIDE, SIDE, top, 4.6, "z", o.wall, o.roof)
  local window = F.window(1.3, 1.8, { bars = true, shutters = o.shutters })
  local porthole = { at = { 0, top + 1.6, 0 }, S.disc { 0.9, segments = 8, at = { 0, 0, 0.04 }, color = P.white },
    S.disc { 0.68, segments = 8, at = { 0, 0, 0.08 }, color = P.darkGlass, nightGlow = 1 } }
  return {
    name = "Townhouse", solids = { F.block(SIDE, top, SIDE, o.wall), attic },
    tiles, F.chimney(3, top + 1.4, -2), F.band(SIDE, SIDE, 0, 0.6, P.stone, 0.08), F.courses(SIDE, SIDE, 3.47, STOREY, top, P.white),
    F.walls(SIDE, SIDE, {
      front = { F.door(0, o.door), F.windows(window, 12.8, 2, { 2 }), porthole,
        F.windows(window, 9.6, 3, F.storeys(2.1 + STOREY, STOREY, o.floors - 1)) },
      back = { F.windows(plain, 9.6, 3, F.storeys(2, STOREY, o.floors)), porthole },
      sides = { F.windows(window, SIDE - 1, 2, { 2 }), F.windows(plain, SIDE - 1, 2, F.storeys(2.1 + STOREY, STOREY, o.floors - 1)) },
    }),
  }
end

local function mansard(top, color)
  local dormer = { S.box { { 1.5, 1.6, 1.4 }, base = { 0, top + 0.5, -0.8 }, color = P.white },
    { F.glass(0, top + 1.3, 1, 1.1, true), at = { 0, 0, -0.1 } } }
  return S.box { { SIDE, 3, SIDE }, base = { 0, top, 0 }, taper = 0.68, color = color, fade = P.darker(color, 0.15) },
    { F.walls(SIDE, SIDE, { front = S.row(2, { 4, 0, 0 }, dormer) }), F.chimney(-2.6, top + 1.6, -2.4) }
end

-- sign, wall, trim, floors; roof for a mansard; emblem for something to stand on a flat roof
function homes.shop(o)
  local top = 1.9 + o.floors * STOREY
  local upstairs = F.storeys(6.6, STOREY, o.floors - 1)
  local solids, roof = { F.block(SIDE, top, SIDE, o.wall) }, F.rooftop(SIDE, SIDE, top + 0.1)
  if o.roof then solids[2], roof = mansard(top, o.roof) end
  local wares = each({ P.yellow, P.coral, P.white, P.leaf }, function(color, i)
    return F.panel(0.72 * i - 1.8, 0.95 + i % 2 * 0.12, 0.5, 0.5 + i % 2 * 0.24, color, 2.6)
  end)
  local display = { F.glass(0, 1.75, 3.2, 2.1, true), wares, F.panel(0, 0.68, 3.4, 0.14, P.white, 3.2) }
  return {
    name = "Shop", solids = solids, bounds = { F.awning_bounds(SIDE - 0.6, 3.85, 1.5, SIDE / 2) },
    roof, F.band(SIDE, SIDE, top - 0.4, 0.5, P.white, 0.25), F.band(SIDE, SIDE, 0, 0.45, P.stone, 0.02),
    F.band(SIDE, SIDE, 3.9, 0.2, P.white, 0.12), F.courses(SIDE, SIDE, 7.9, STOREY, top, P.white),
    o.emblem and { o.emblem, at = { 0, top + 0.1, 2.6 } } or false,
    F.walls(SIDE, SIDE, {
      front = {
        F.panel(0, 1.9, SIDE - 0.4, 3.8, P.darker(o.trim, 0.15)), S.row(2, { 5.9, 0, 0 }, display), F.door(0, o.trim),
        F.awning(SIDE - 0.6, 3.85, 1.5, o.trim, 11), F.sign(o.sign, 4.6, 0.72, o.trim),
        F.windows(F.window(1.4, 1.8, { bars = true }), 9.6, 3, upstairs), o.roof and window_boxes(5.55) or false,
      },
      all = { F.windows(F.window(1.3, 1.7, { bars = true, shutters = o.trim }), 9.6, 3, { 2.2 }), F.windows(plain, 9.6, 3, upstairs) },
    }),
  }
end

local function water_tank(y)
  return {
    at = { 2.4, y, -2.4 }, segments = 8,
    S.cylinder { 1, 1.4, base = { 0, 0, 0 }, segments = 4, open = true, color = P.iron },
    S.lathe { { 1.4, 1.4, P.wood }, { 1.4, 3.6, P.brown }, { 1.6, 3.6, P.darkRed }, { 0, 4.6 }, smooth = false },
  }
end

-- wall, trim, floors
function homes.apartments(o)
  local top = o.floors * STOREY + 1
  local upstairs = F.storeys(2.2 + STOREY, STOREY, o.floors - 1)
  return {
    name = "Apartments", solids = { F.block(SIDE, top, SIDE, o.wall) }, ladders = { { 5.08, 0, SIDE / 2, height = top + 0.1 } },
    F.courses(SIDE, SIDE, 3.47, STOREY, top, P.white),
    F.band(SIDE, SIDE, 0, 3.5, P.lighter(o.wall, 0.6), 0.015), F.band(SIDE, SIDE, top - 0.5, 0.6, P.white, 0.3),
    F.rooftop(SIDE, SIDE, top + 0.1), water_tank(top),
    F.walls(SIDE, SIDE, {
      front = {
        F.glass_doors(2), S.box { { 3.6, 0.25, 1.5 }, at = { 0, 3.2, 0.75 }, color = o.trim },
        F.windows(plain, 13.6, 2, { 2 }), F.windows(F.window(1.7, 1.9, {}), 9.9, 3, upstairs),
        each(upstairs, function(y) return S.box { { 6.2, 0.95, 1 }, at = { y % (2 * STOREY) < STOREY and 1.65 or -1.65, y - 0.9, 0.5 }, color = o.trim } end),
      },
      all = F.windows(F.window(1.9, 1.6, {}), SIDE - 1, 2, F.storeys(2.2, STOREY, o.floors)),
    }),
  }
end

-- wall, roof, door
function homes.cottage(o)
  local width, depth, top = 9, 7, 3.6
  local attic, tiles = F.gable(depth, width, top, 3.2, "x", o.wall, o.roof)
  local window = F.window(1.2, 1.3, { bars = true, shutters = o.door })
  return {
    name = "Cottage", solids = { F.block(width, top, depth, o.wall), attic },
    tiles, F.chimney(2.6, top + 1.6, -1), F.band(width, depth, 0, 0.5, P.stone, 0.08),
    { at = { 0, 0, 2.6 }, F.gable(2.6, 3.6, 3.1, 1.2, "z", P.white, o.roof) },
    { mirror = true, F.beam({ 1.1, 0, 4.2 }, { 1.1, 3.1, 4.2 }, 0.12, P.white) },
    F.walls(width, depth, {
      front = { F.door(0, o.door, 1.1), F.windows(window, 11.4, 2, { 1.9 }) },
      back = F.windows(plain, width, 2, { 1.9 }), sides = F.windows(F.window(1.2, 1.2, {}), depth, 1, { 1.9, 4.7 }),
    }),
  }
end

-- wall
function homes.beach_hut(o)
  local attic, tiles = F.gable(3, 3, 2.5, 1.1, "z", P.white, o.wall)
  return {
    name = "BeachHut", solids = { F.block(3, 3.1, 3, P.white, -0.6), attic }, tiles,
    F.walls(3, 3, { all = S.row(4, { 0.8, 0, 0 }, F.panel(0, 1, 0.4, 3, o.wall)) }),
    { at = { 0, 0, 1.5 }, F.arch(0, 0, 1.2, 2.1, P.navy, 2) },
  }
end

function homes.barn()
  local attic, tiles = F.gable(10, 14, 5, 4, "z", P.darkRed, P.slate)
  local doors = { F.panel(0, 2.1, 4.8, 4.2, P.white), F.panel(0, 2, 4.2, 3.8, P.red, 2), F.panel(0, 6.3, 1.5, 1.5, P.white),
    F.glass(0, 6.3, 1.1, 1.1), S.quad { { 0.25, 5.5 }, at = { 0, 2, 0.12 }, rotation = { 0, 0, 47 }, mirror = true, color = P.white } }
  return {
    name = "Barn", solids = { F.block(10, 6, 14, P.darkRed, -1), attic }, tiles,
    F.walls(10, 14, { all = doors, sides = F.windows(plain, 14, 3, { 2.6 }) }),
  }
end

return homes
