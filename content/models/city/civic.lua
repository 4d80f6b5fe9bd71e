-- Designs of public buildings and workplaces. They fit a plot of 22 by 22 metres unless they say otherwise.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"
local lettering = require "lib/lettering"

local civic = {}

local wide = F.window(2, 1.7, {})

local function arched(lit)
  return { F.arch(0, -1.4, 1.8, 3, P.white), { F.arch(0, -1.2, 1.4, 2.6, P.darkGlass, 2), fade = P.glass, gloss = 0.6, nightGlow = lit and 1 or 0 } }
end

local function shutter(x, width, height, color)
  return {
    F.panel(x, height / 2, width + 0.6, height + 0.6, P.white), F.panel(x, height / 2, width, height, color, 2),
    S.row(4, { 0, height / 5, 0 }, F.panel(x, height / 2, width, 0.08, P.darker(color), 3)),
  }
end

-- A flat-roofed block whose street floor is `entrance`.
local function institution(name, width, depth, floors, wall, trim, entrance)
  local top = 2 + floors * 3.5
  local upstairs, heights = F.storeys(7.2, 3.5, floors - 1), { 2.2, table.unpack(F.storeys(7.2, 3.5, floors - 1)) }
  return {
    name = name, solids = { F.block(width, top, depth, wall) },
    F.band(width, depth, top - 0.5, 0.7, trim, 0.3), F.band(width, depth, 4.4, 0.9, trim, 0.06), F.rooftop(width, depth, top + 0.2),
    F.walls(width, depth, { front = { entrance, F.windows(wide, width - 1, 5, upstairs) },
      back = F.windows(wide, width - 1, 4, heights), sides = F.windows(wide, depth - 1, 3, heights) }),
  }
end

-- 40 by 13 metres.
function civic.town_hall()
  local width, depth, top, copper = 38, 12, 10, P.mix(P.teal, P.mint, 0.35)
  local pediment, tiles = F.gable(14, 5, top, 3.2, "z", P.white, copper)
  local rows = F.windows(arched, width - 2, 10, { 2.8, 7.2 })
  return {
    name = "TownHall",
    solids = {
      F.block(width, top, depth, P.cream), S.box { { width, 3, depth }, base = { 0, top, 0 }, taper = { 0.85, 0.4 }, color = copper },
      S.cylinder { 4.4, 6, base = { 0, top + 1, 0 }, color = P.white, smooth = false },
      S.dome { { 4.7, 5, 4.7 }, at = { 0, top + 7, 0 }, color = P.gold, gloss = 0.7 },
    },
    F.band(width, depth, top - 0.5, 0.6, P.white, 0.35), F.band(width, depth, 0, 0.9, P.stone, 0.02), F.flag(0, top + 11.8, 0, P.red),
    S.around(6, { F.arch(0, top + 4, 1.1, 2.4, P.darkGlass), at = { 0, 0, 4.26 }, nightGlow = 1 }),
    { at = { 0, 0, 6.6 }, pediment, tiles, S.box { { 14, 1.3, 4.8 }, base = { 0, top - 1.3, 0 }, color = P.white },
      lettering { "TOWN HALL", height = 0.75, at = { 0, top - 0.65, 2.45 }, color = P.navy },
      S.row(4, { 4, 0, 0 }, S.lathe { { 0.75, 0 }, { 0.55, 0.6 }, { 0.45, 8.2 }, { 0.7, 8.7 }, at = { 0, 0, 1.6 }, segments = 8, open = true, color = P.white }) },
    F.walls(width, depth, { front = { rows, { scale = 1.6, F.door(0, P.brown, 2) } }, back = rows, sides = F.windows(arched, depth - 2, 2, { 2.8, 7.2 }) }),
    bounds = each(4, function(i) return S.box { { 1, 9, 1 }, base = { 4 * i - 10, 0, 8.2 } } end),
  }
end

function civic.hospital()
  local cross = { S.disc { 2.2, at = { 0, 0, 0.3 }, color = P.green }, nightGlow = 1,
    { at = { 0, 0, 0.32 }, F.panel(0, 0, 2.8, 0.9, P.white), F.panel(0, 0, 0.9, 2.8, P.white) } }
  return institution("Hospital", 20, 17, 5, P.white, P.mint, {
    F.glass_doors(3.4), F.windows(wide, 26, 2, { 2.2 }), F.sign("HOSPITAL", 4.9, 1, P.green),
    S.box { { 5, 5, 0.5 }, at = { 0, 21, 0 }, color = P.white }, { cross, at = { 0, 21, 0 } },
  })
end

function civic.police_station()
  return with(institution("PoliceStation", 19, 16, 3, P.lighter(P.sky, 0.4), P.navy, {
    F.glass_doors(3), F.windows(wide, 22, 2, { 2.2 }), F.sign("POLICE", 4.9, 1.2, P.navy),
    S.sphere { 0.4, at = { 2.6, 3.2, 0.4 }, segments = 6, mirror = true, color = P.blue, glow = 0.6 },
  }), { F.flag(7, 12.5, 6, P.blue) })
end

function civic.fire_station()
  local design = institution("FireStation", 19, 16, 2, P.brick, P.cream, {
    shutter(-5.6, 4.2, 3.8, P.red), shutter(0, 4.2, 3.8, P.red), shutter(5.6, 4.2, 3.8, P.red), F.sign("FIRE", 5.1, 0.9, P.red),
  })
  table.insert(design.solids, S.box { { 4, 8, 4 }, base = { 6, 9, -4 }, color = P.brick })
  return with(design, { { at = { 6, 0, -4 }, S.box { { 5, 2.6, 5 }, base = { 0, 17, 0 }, taper = 0, color = P.slate },
    F.walls(4, 4, { all = { arched(true), at = { 0, 14.6, 0 } } }) } })
end

function civic.cinema()
  local poster = function(x, color)
    return { F.panel(x, 1.9, 2, 2.8, P.gold), F.panel(x, 1.9, 1.7, 2.5, color, 2), S.disc { 0.55, segments = 5, at = { x, 2.2, 0.12 }, color = P.butter } }
  end
  return {
    name = "Cinema", solids = { F.block(20, 11, 18, P.lilac), S.box { { 11, 15, 3 }, base = { 0, 0, 7.6 }, color = P.purple } },
    F.band(20, 18, 10.6, 0.6, P.white, 0.25), F.rooftop(20, 18, 11.2),
    F.walls(20, 18, { all = { S.row(5, { 3.4, 0, 0 }, F.panel(0, 7, 0.7, 6, P.cream)), poster(-4, P.teal), poster(4, P.coral) }, front = {
      poster(-7.6, P.navy), poster(7.6, P.red), F.glass_doors(6),
      S.box { { 14, 1.5, 2.4 }, at = { 0, 4.4, 1.2 }, color = P.white, nightGlow = 0.8 },
      S.row(2, { 0, 1.6, 0 }, S.box { { 14.3, 0.25, 2.6 }, at = { 0, 4.4, 1.2 }, color = P.red }),
      lettering { "OH DEER", height = 0.8, at = { 0, 4.4, 2.45 }, color = P.black },
      S.row(5, { 1.8, 0, 0 }, F.panel(0, 8.2, 0.4, 5, P.gold, 4)), { at = { 0, 0, 0.1 }, F.sign("CINEMA", 12.6, 1.45, P.red, P.butter) },
    } }),
  }
end

-- wall, sign
function civic.warehouse(o)
  local vault = S.extrude { { -9, 6 }, { -6.5, 8.2 }, { -2.4, 9.4 }, { 2.4, 9.4 }, { 6.5, 8.2 }, { 9, 6 }, depth = 19.4, color = P.steel }
  local ribs = S.row(8, { 2.3, 0, 0 }, F.panel(0, 3, 0.2, 6, P.darker(o.wall, 0.15), 0.5))
  return {
    name = "Warehouse", solids = { F.block(17.6, 6, 19, o.wall), vault },
    F.walls(17.6, 19, { all = { ribs, F.windows(F.window(3, 1, {}), 16, 3, { 4.6 }) },
      front = { ribs, shutter(-4, 5, 4.4, P.yellow), shutter(4, 5, 4.4, P.yellow), { at = { 0, 0, 0.2 }, F.sign(o.sign, 7.2, 1, P.navy) } } }),
  }
end

function civic.factory()
  local panes = F.windows(F.window(2.6, 3, { bars = true, frame = P.cream }), 17, 4, { 4.2 })
  local stack = S.lathe { { 1.5, 7, P.brick }, { 1.2, 19, P.white }, { 1.15, 21, P.red }, { 1.1, 23, P.white }, { 1.05, 25, P.charcoal }, { 1.2, 26 }, segments = 8 }
  local design = {
    name = "Factory", solids = { F.block(19, 7.5, 18, P.brick), with(stack, { at = { 6, 0, -6 } }) },
    F.band(19, 18, 7.2, 0.4, P.cream),
    F.walls(19, 18, { all = panes, front = { shutter(0, 6, 4, P.teal), F.windows(wide, 26, 2, { 2.6 }), F.sign("BISCUITS", 5.9, 1, P.cream, P.darkRed) } }),
  }
  for i = -1, 1 do
    table.insert(design.solids, S.extrude { { -3.1, 0 }, { -3.1, 3 }, { 3.1, 0 }, depth = 18, at = { i * 6.3, 7.6, 0 }, color = P.slate })
    table.insert(design, S.quad { { 16, 1.8 }, facing = "left", at = { i * 6.3 - 3.15, 9.2, 0 }, color = P.sky, nightGlow = 1 })
  end
  return design
end

function civic.fuel_station()
  local pump = { S.box { { 1, 1.9, 0.7 }, base = { 0, 0, 0 }, color = P.red }, F.walls(1, 0.7, { front = F.panel(0, 1.4, 0.7, 0.5, P.white), back = F.panel(0, 1.4, 0.7, 0.5, P.white) }),
    S.box { { 0.4, 4.8, 0.4 }, base = { 1.1, 0, 0 }, color = P.white } }
  return {
    name = "FuelStation",
    solids = { S.box { { 14, 4, 6 }, base = { 0, 0, -6 }, color = P.white }, S.box { { 16, 1.2, 9 }, base = { 0, 4.8, 4 }, color = P.red } },
    bounds = { S.box { { 1.9, 4.8, 0.7 }, base = { -3.6, 0, 4 } }, S.box { { 1.9, 4.8, 0.7 }, base = { 4.4, 0, 4 } } },
    S.row(2, { 8, 0, 0 }, { pump, at = { 0, 0, 4 } }), S.box { { 16.2, 0.25, 9.2 }, base = { 0, 4.7, 4 }, color = P.yellow },
    lettering { "FUEL", height = 0.7, at = { 0, 5.45, 8.55 }, color = P.white, nightGlow = 1 },
    { at = { 0, 0, -6 }, F.band(14, 6, 3.5, 0.7, P.red), F.walls(14, 6, { front = { F.glass_doors(2), F.windows(F.window(4, 2, {}), 16, 2, { 1.8 }) } }) },
  }
end

return civic
