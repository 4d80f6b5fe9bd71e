-- What guns are put together from. A gun points along +Z, with its bore at y = 0.
local S, P = require "lib/shapes", require "lib/palette"

local G = {}

-- A side view of { z, y } points.
function G.slab(width, color, outline)
  return S.extrude(with(outline, { axis = "x", depth = width, color = color }))
end

-- A lathe on which a colour carries on until the next.
function G.turned(profile)
  local painted, color = with(profile), nil
  for index, point in ipairs(profile) do
    color = point[3] or color
    painted[index] = { point[1], point[2], color }
  end
  return S.lathe(painted)
end

function G.block(from, to, top, bottom, width, color)
  return S.box { from = { -width / 2, bottom, from }, to = { width / 2, top, to }, bevel = 0.012, color = color }
end

function G.pipe(from, to, radius, color, o)
  o = o or {}
  return S.cylinder { radius, to - from, axis = "z", at = { o.x or 0, o.y or 0, (from + to) / 2 }, color = color,
    segments = o.segments or 8, glow = o.glow, top = o.top }
end

-- The dark mouth of a barrel.
function G.bore(z, radius, o)
  o = o or {}
  return S.disc { radius, at = { o.x or 0, o.y or 0, z + 0.002 }, color = o.color or P.black, glow = o.glow, segments = 8 }
end

function G.coil(z, radius, color)
  return G.pipe(z - 0.014, z + 0.014, radius, color, { glow = 1 })
end

-- With its trigger guard. `z` is its front edge.
function G.grip(z, color)
  return {
    G.slab(0.07, color, { { z, -0.04 }, { z - 0.1, -0.04 }, { z - 0.16, -0.25 }, { z - 0.05, -0.25 } }),
    G.slab(0.025, P.iron, { { z + 0.1, -0.04 }, { z + 0.08, -0.04 }, { z + 0.07, -0.11 }, { z - 0.02, -0.11 },
      { z - 0.025, -0.13 }, { z + 0.09, -0.13 } }),
  }
end

function G.stock(z, color)
  return G.slab(0.075, color, { { z, 0.04 }, { z - 0.3, 0.02 }, { z - 0.3, -0.17 }, { z - 0.1, -0.07 }, { z, -0.05 } })
end

function G.sight(z, y)
  return S.box { { 0.02, 0.05, 0.025 }, at = { 0, y + 0.02, z }, color = P.iron }
end

function G.scope(from, to, y, glass)
  return { G.pipe(from, to, 0.035, P.charcoal, { y = y, top = 0.05 }), G.bore(to, 0.04, { y = y, color = glass, glow = 1 }),
    G.block(from + 0.06, to - 0.08, y, 0, 0.03, P.charcoal) }
end

-- A ring of barrels about +Z.
function G.barrels(length, radius, color, band)
  return {
    S.around(6, G.pipe(0, length, radius * 0.3, color, { y = radius * 0.72, segments = 4 }), "z"),
    G.pipe(length * 0.35, length * 0.42, radius * 1.15, band, { segments = 6 }),
    G.pipe(length * 0.85, length * 0.93, radius * 1.15, band, { segments = 6 }),
  }
end

return G
