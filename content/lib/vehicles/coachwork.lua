-- What vehicles' models are made of.
local S, P = require "lib/shapes", require "lib/palette"

local C = { GLASS = "#33496B", PAINT = "#FFFFFF" }  -- each variant gives PAINT its own colour

local PILLAR = 0.07

-- { x, z, glazed } around a ring, where `glazed` is about the edge that starts there.
local function outline(ring, panes, corner)
  local half, back, front, right = ring[2], ring[3] + corner, ring[4] - corner, {}
  for pane = 1, panes do
    local from, to = back + (front - back) * (pane - 1) / panes, back + (front - back) * pane / panes
    table.insert(right, { half, pane > 1 and from + PILLAR or from, true })
    table.insert(right, { half, pane < panes and to - PILLAR or to, false })
  end
  for _, share in ipairs { 1, 0.33, -0.33, -1 } do table.insert(right, { share * (half - corner), ring[4], share > -1 }) end
  return with(right, each(right, function(point) return { -point[1], ring[3] + ring[4] - point[2], point[3] } end))
end

-- A body with enough corners to crumple. Its rings go upward, each { y, half width, back z, front z } with the
-- `color` of the band above it, or `glass = true` for a band of windows. `panes` is the number of side windows.
function C.hull(o, paint)
  local points, faces, colors = {}, {}, {}
  local function face(color, ...)
    table.insert(faces, { ... })
    table.insert(colors, color == C.PAINT and paint or color)
  end
  local color, count = o.color or C.PAINT, 0
  for level, ring in ipairs(o) do
    local around, first = outline(ring, o.panes or 2, o.corner or 0.14), #points
    count, color = #around, ring.color or color
    for i, point in ipairs(around) do
      table.insert(points, { point[1], ring[1], point[2] })
      local a, b = first + i, first + i % count + 1
      if level < #o then face(ring.glass and point[3] and C.GLASS or color, a, a + count, b + count, b) end
    end
  end
  local top, last = o[#o], #points - count
  table.insert(points, { 0, top[1] + 0.02, (top[3] + top[4]) / 2 })
  table.insert(points, { 0, o[1][1], (o[1][3] + o[1][4]) / 2 })
  for i = 1, count do
    face(color, last + i, #points - 1, last + i % count + 1)
    face(P.black, i, i % count + 1, #points)
  end
  return S.faces { points = points, faces = faces, colors = colors, gloss = 0.35 }
end

-- The same from afar: a box for each band that is tall enough to see.
function C.far_hull(o)
  local color = o.color or C.PAINT
  return each(#o - 1, function(level)
    local ring, above = o[level], o[level + 1]
    color = ring.color or color
    local length, rise = ring[4] - ring[3], above[1] - ring[1]
    if rise < 0.2 and level < #o - 1 then return nil end
    local from = level > 1 and ring[1] - o[level - 1][1] < 0.2 and o[level - 1][1] or ring[1]
    return S.box {
      { 2 * ring[2], above[1] - from, length }, base = { 0, from, (ring[3] + ring[4]) / 2 }, color = ring.glass and C.GLASS or color,
      taper = { above[2] / ring[2], (above[4] - above[3]) / length }, lean = { 0, (above[3] + above[4] - ring[3] - ring[4]) / 2 },
    }
  end)
end

-- Head and tail lamps `x` from the middle, with a grille and number plates.
function C.lamps(x, y, back, front)
  return {
    { mirror = true,
      S.disc { 0.14, segments = 8, facing = "front", at = { x, y, front + 0.02 }, color = P.lamp, glow = 0.7 },
      S.quad { { 0.28, 0.16 }, facing = "back", at = { x, y, back - 0.02 }, color = P.red, glow = 0.6 } },
    S.quad { { 2 * x - 0.45, 0.18 }, facing = "front", at = { 0, y, front + 0.02 }, color = P.black },
    S.quad { { 0.42, 0.14 }, facing = "back", at = { 0, y - 0.03, back - 0.02 }, color = P.charcoal },
  }
end

function C.mirrors(x, y, z)
  return S.box { { 0.2, 0.16, 0.08 }, at = { x, y, z }, color = P.charcoal, mirror = true }
end

-- The same words on both flanks.
function C.signwriting(text, x, y, z, height, color)
  return each({ -1, 1 }, function(side)
    return { at = { side * (x + 0.02), y, z }, rotation = { 0, 90 * side, 0 },
      require "lib/lettering" { text, height = height, color = color } }
  end)
end

function C.rod(from, to, radius, color)
  return S.limb { from, to, radius = radius, color = color, segments = 5, caps = "flat" }
end

return C
