-- What buildings have in common. A piece of facade lies on a wall at z = 0 and faces +Z.

local S, P, lettering = require "lib/shapes", require "lib/palette", require "lib/lettering"

local facade = {}

-- Flat pieces lie this far apart, which keeps them from flickering across the town.
local LAYER = 0.04
local GLASS_LOW = P.lighter(P.sky, 0.15)

function facade.panel(x, y, width, height, color, layer)
  return S.quad { { width, height }, at = { x, y, LAYER * (layer or 1) }, color = color }
end

function facade.glass(x, y, width, height, lit, color)
  return S.quad {
    { width, height }, at = { x, y, LAYER * 2 }, color = color or P.darkGlass,
    fade = color and P.lighter(color, 0.25) or P.mix(P.glass, GLASS_LOW, 0.4), gloss = 0.6, nightGlow = lit and 1 or 0,
  }
end

function facade.arch(x, bottom, width, height, color, layer)
  local r, spring = width / 2, height - width / 2
  return S.polygon {
    { -r, 0 }, { -r, spring }, { -r * 0.8, spring + r * 0.6 }, { -r * 0.3, height - r * 0.05 },
    { r * 0.3, height - r * 0.05 }, { r * 0.8, spring + r * 0.6 }, { r, spring }, { r, 0 },
    at = { x, bottom, LAYER * (layer or 1) }, color = color,
  }
end

-- A window as a function of whether it is lit at night. `style` has frame, bars, shutters and flowers.
function facade.window(width, height, style)
  local frame = style.frame or P.white
  return function(lit)
    return {
      style.shutters and facade.panel(0, 0, width + 1.2, height, style.shutters, 0.5) or false,
      style.frame ~= false and facade.panel(0, -0.03, width + 0.3, height + 0.36, frame) or false,
      facade.glass(0, 0, width, height, lit),
      style.bars and { facade.panel(0, 0, 0.09, height, frame, 3), facade.panel(0, height * 0.15, width, 0.09, frame, 3) } or false,
    }
  end
end

-- Rows of windows, `columns` of them across `length`, at each of the heights.
function facade.windows(window, length, columns, heights)
  local rand, lit, dark, result = random(length * 7 + columns + #heights), window(true), window(false), {}
  for _, y in ipairs(heights) do
    for column = 1, columns do
      result[#result + 1] = { rand() < 0.65 and lit or dark, at = { (column - (columns + 1) / 2) * length / columns, y, 0 } }
    end
  end
  return result
end

function facade.storeys(first, step, count)
  return each(count, function(i) return first + step * (i - 1) end)
end

-- Puts pieces of facade on the walls of a block: `front`, `back` and `sides`, or `all`.
function facade.walls(width, depth, pieces)
  local function wall(piece, x, z, heading)
    piece = piece or pieces.all
    return piece and { piece, at = { x, 0, z }, rotation = { 0, heading, 0 } } or false
  end
  return {
    wall(pieces.front, 0, depth / 2, 0), wall(pieces.back, 0, -depth / 2, 180),
    wall(pieces.sides, width / 2, 0, 90), wall(pieces.sides, -width / 2, 0, -90),
  }
end

-- The body of a building, a little darker towards the street.
function facade.block(width, height, depth, color, bottom)
  return S.box { { width, height, depth }, base = { 0, bottom or 0, 0 }, color = color, fade = P.darker(color, 0.05) }
end

-- A course of trim all the way round.
function facade.band(width, depth, y, height, color, reach)
  reach = 2 * (reach or 0.15)
  return S.box { { width + reach, height, depth + reach }, base = { 0, y, 0 }, color = color }
end

-- Slim courses a storey apart, from `first` to a little below `top`. They are what makes a wall climbable.
function facade.courses(width, depth, first, storey, top, color)
  return each(math.floor((top - 1.5 - first) / storey) + 1, function(i)
    return facade.band(width, depth, first + (i - 1) * storey, 0.2, color, 0.12)
  end)
end

function facade.door(x, color, width)
  width = width or 1.3
  return {
    facade.arch(x, 0, width + 0.5, 2.85, P.white, 4.5), facade.arch(x, 0, width, 2.6, color, 5.5),
    facade.panel(x, 1.85, width * 0.5, 0.5, P.sky, 6.5), facade.panel(x - width * 0.32, 1.1, 0.12, 0.12, P.gold, 6.5),
  }
end

function facade.glass_doors(width)
  return {
    at = { 0, 0, 0.2 }, facade.panel(0, 1.5, width + 0.4, 3, P.white), facade.glass(0, 1.4, width, 2.7, true),
    facade.panel(0, 1.4, 0.12, 2.8, P.white, 3),
  }
end

function facade.sign(text, y, height, board, ink)
  return {
    S.box { { (#text + 0.9) * height * 1.05, height * 1.75, 0.3 }, at = { 0, y, 0.15 }, color = board },
    lettering { text, height = height, at = { 0, y, 0.3 + LAYER }, color = ink or P.white, nightGlow = 1 },
  }
end

-- A striped canopy with a scalloped edge, hanging from height `y`.
function facade.awning(width, y, reach, color, stripes)
  local points, faces, colors, drop = {}, {}, {}, reach * 0.45
  for i = 0, stripes do
    local x, n = width * (i / stripes - 0.5), #points
    points[n + 1], points[n + 2] = { x, y, 0 }, { x, y - drop, reach }
    points[n + 3] = { x - width / stripes / 2, y - drop - 0.35, reach }
    if i > 0 then
      faces[2 * i - 1], faces[2 * i] = { n - 2, n - 1, n + 2, n + 1 }, { n - 1, n + 3, n + 2 }
      colors[2 * i - 1] = i % 2 == 1 and color or P.white
      colors[2 * i] = colors[2 * i - 1]
    end
  end
  return S.faces { points = points, faces = faces, colors = colors, twoSided = true }
end

-- What an awning collides as, hung `z` out from the wall: a slab under its canopy and its scalloped edge.
function facade.awning_bounds(width, y, reach, z)
  local drop = reach * 0.45
  return S.extrude { { z, y }, { z + reach, y - drop }, { z + reach, y - drop - 0.35 }, { z, y - 0.3 }, axis = "x", depth = width }
end

-- The solid under a pitched roof whose ridge runs along `axis`, and the tiles that cover it.
function facade.gable(span, length, y, rise, axis, wall, tiles)
  local half, eave = span / 2, 0.45
  local low = y - eave * rise / half
  return S.extrude { { -half, y }, { 0, y + rise }, { half, y }, depth = length, axis = axis, color = wall },
    S.extrude {
      { -half - eave, low }, { -half - eave, low + 0.35 }, { 0, y + rise + 0.4 }, { half + eave, low + 0.35 },
      { half + eave, low }, { 0, y + rise }, depth = length + 0.7, axis = axis, color = tiles, fade = P.darker(tiles, 0.12),
    }
end

function facade.chimney(x, y, z)
  return {
    S.box { { 0.9, 2.6, 0.9 }, base = { x, y, z }, color = P.brick },
    S.box { { 1.15, 0.25, 1.15 }, base = { x, y + 2.6, z }, color = P.stone },
  }
end

-- The felt and the clutter on a flat roof at height `y`.
function facade.rooftop(width, depth, y)
  return {
    S.quad { { width - 0.8, depth - 0.8 }, facing = "up", at = { 0, y + LAYER, 0 }, color = P.mix(P.grey, P.stone, 0.35) },
    S.box { { 2.6, 2.2, 2.4 }, base = { -width * 0.22, y, -depth * 0.22 }, color = P.cream },
    S.box { { 1.6, 0.9, 1.6 }, base = { width * 0.24, y, depth * 0.1 }, color = P.steel },
    S.disc { 0.6, segments = 6, facing = "up", at = { width * 0.24, y + 0.9 + LAYER, depth * 0.1 }, color = P.iron },
  }
end

function facade.flag(x, y, z, color)
  return {
    at = { x, y, z }, S.cylinder { 0.08, 4, base = { 0, 0, 0 }, segments = 4, open = true, color = P.white },
    S.polygon { { 0, 2.7 }, { 0, 4 }, { 2.4, 3.3 }, color = color, twoSided = true },
  }
end

-- A straight square beam.
function facade.beam(from, to, radius, color)
  return S.limb { from, to, radius = radius, color = color, segments = 4, caps = "none", smooth = false }
end

return facade
