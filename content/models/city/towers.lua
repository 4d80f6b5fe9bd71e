-- Designs of the tall buildings, which fit a plot of 22 by 22 metres.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local towers = {}

local STOREY, LOBBY = 3.5, 5

local function lobby(side, color, sign, board)
  local function bay(lit)
    return { F.panel(0, 0, 2.9, 3, board), F.glass(0, 0, 2.6, 2.7, lit), F.panel(0, 0, 0.1, 2.7, board, 3), F.panel(0, 0.7, 2.6, 0.1, board, 3) }
  end
  local panes = F.windows(bay, side - 1, 5, { 2.1 })
  return F.block(side, LOBBY, side, color), {
    F.band(side, side, LOBBY - 0.3, 0.5, P.white, 0.3), F.band(side, side, 0, 0.5, P.grey, 0.06),
    F.walls(side, side, { all = panes, front = {
      panes, F.glass_doors(3), S.box { { 8, 0.35, 2.2 }, at = { 0, 3.5, 1.1 }, color = board },
      { at = { 0, 0, 1.6 }, F.sign(sign, 4.45, 0.9, board) },
    } }),
  }
end

-- Ribbons of glass, one a storey, crossed by piers that run the whole height.
local function curtain(side, bottom, floors, o)
  local height = floors * STOREY
  local ribbon = function(lit) return F.glass(0, 0, (side - 1.6) / 2, 2.2, lit, o.glass) end
  return { F.courses(side, side, bottom + STOREY, STOREY, bottom + height, o.wall), F.walls(side, side, { all = {
    F.windows(ribbon, side - 1.6, 2, F.storeys(bottom + 2, STOREY, floors)),
    S.row(o.piers, { (side - 1.6) / (o.piers + 1), 0, 0 }, F.panel(0, bottom + height / 2, o.pier or 0.25, height, o.wall, 3)),
  } }) }
end

local function mast(y, height)
  return {
    S.cone { 0.45, height, base = { 0, y, 0 }, segments = 5, color = P.white },
    S.sphere { 0.45, at = { 0, y + height - 0.5, 0 }, segments = 5, rings = 3, color = P.red, glow = 0.6 },
  }
end

-- wall, glass, trim, floors, sign
function towers.office(o)
  local side, top = 17, LOBBY + o.floors * STOREY + 0.8
  local base, entrance = lobby(19, P.cream, o.sign, o.trim)
  return {
    name = "Office", solids = { base, F.block(side, top - LOBBY, side, o.wall, LOBBY), F.block(8, 3, 8, o.trim, top) },
    ladders = { { 8, 0, 9.5, height = LOBBY + 0.2 }, { -8, LOBBY, side / 2, height = top - LOBBY + 0.1 } },
    entrance, curtain(side, LOBBY, o.floors, with(o, { piers = 5 })), F.band(side, side, top - 0.6, 0.7, o.trim, 0.3),
    F.rooftop(side, side, top + 0.1), mast(top + 3, 6),
  }
end

-- wall, glass, trim, sign, tiers (the storeys of each)
function towers.skyscraper(o)
  local base, entrance = lobby(20, P.darker(o.wall, 0.1), o.sign, o.trim)
  local design, y, side = { name = "Skyscraper", solids = { base }, entrance }, LOBBY, 18
  for _, floors in ipairs(o.tiers) do
    local height = floors * STOREY + 1
    table.insert(design.solids, F.block(side, height, side, o.wall, y))
    table.insert(design, { curtain(side, y, floors, with(o, { piers = 3, pier = 1 })), F.band(side, side, y + height - 0.5, 0.6, P.white, 0.3) })
    y, side = y + height, side - 4
  end
  table.insert(design.solids, S.box { { side + 3, 7, side + 3 }, base = { 0, y, 0 }, taper = 0.1, color = o.trim, gloss = 0.5 })
  return with(design, { mast(y + 6.5, 9) })
end

-- wall, glass, trim, floors, sign
function towers.round(o)
  local radius, top = 8, LOBBY + o.floors * STOREY + 1
  local base, entrance = lobby(18, P.cream, o.sign, o.trim)
  local drum = { segments = 12, smooth = false }
  return {
    name = "RoundTower", entrance,
    solids = { base, S.cylinder(with(drum, { radius, top - LOBBY, base = { 0, LOBBY, 0 }, color = o.wall })),
      S.dome(with(drum, { { 6.5, 4.5, 6.5 }, at = { 0, top, 0 }, color = o.trim, gloss = 0.5 })) },
    each(o.floors, function(i)
      return S.cylinder(with(drum, { radius + 0.08, 2.1, at = { 0, LOBBY + i * STOREY - 1.4, 0 }, open = true,
        color = o.glass, fade = P.lighter(o.glass), vary = 0.06, gloss = 0.6, nightGlow = i % 3 > 0 and 1 or 0 }))
    end),
    mast(top + 4, 7),
  }
end

-- wall, trim, floors
function towers.hotel(o)
  local width, depth, top = 19, 14, LOBBY + o.floors * STOREY + 0.6
  local base, entrance = lobby(20, P.white, "WELCOME", o.trim)
  local heights, window = F.storeys(LOBBY + 2.1, STOREY, o.floors), F.window(2, 2, { frame = false })
  local rooms = F.windows(window, width - 1, 5, heights)
  return {
    name = "Hotel", solids = { base, F.block(width, top - LOBBY, depth, o.wall, LOBBY) }, entrance,
    each(heights, function(y) return S.box { { width + 0.3, 0.8, depth + 2 }, at = { 0, y - 1.3, 0 }, color = P.white } end),
    F.band(width, depth, top - 0.4, 0.5, o.trim, 0.5), F.rooftop(width, depth, top + 0.1),
    F.walls(width, depth, { all = rooms, sides = F.windows(window, depth - 2, 2, heights) }),
    F.walls(width, depth - 2, { front = F.sign("HOTEL", top + 2.2, 2.3, o.trim), back = F.sign("HOTEL", top + 2.2, 2.3, o.trim) }),
  }
end

return towers
