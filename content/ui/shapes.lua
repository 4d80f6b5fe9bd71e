-- Words for drawing sprites. The origin is the centre and +Y is up. Every shape takes a colour and then,
-- if wanted, a table of: outline, outlineColor, bottomColor, rotation, radius, erase.
local style = require "ui/style"
local shapes = {}

local function pairs_of(flat)
  if type(flat[1]) == "table" then return flat end
  return each(#flat // 2, function(i) return { flat[2 * i - 1], flat[2 * i] } end)
end

local function shape(kind, points, color, radius, more)
  return with({ kind = kind, points = points, color = color, radius = radius, outlineColor = style.ink }, more)
end

local function flatten(list, into)
  for _, item in ipairs(list) do
    if item and item.points then into[#into + 1] = item elseif item then flatten(item, into) end
  end
  return into
end

local function mapped(list, change) return each(flatten({ list }, {}), change) end

function shapes.ellipse(x, y, width, height, color, more)
  return shape("Ellipse", { { x, y }, { width, height } }, color, 0, more)
end

function shapes.circle(x, y, radius, color, more) return shapes.ellipse(x, y, 2 * radius, 2 * radius, color, more) end

function shapes.box(x, y, width, height, radius, color, more)
  return shape("Box", { { x, y }, { width, height } }, color, radius, more)
end

-- Points are { x1, y1, x2, y2, ... } or { { x1, y1 }, ... }.
function shapes.polygon(points, color, more) return shape("Polygon", pairs_of(points), color, 0, more) end

function shapes.line(points, width, color, more) return shape("Line", pairs_of(points), color, width / 2, more) end

-- Degrees anticlockwise from the right.
function shapes.arc(x, y, radius, from, to, width, color, more)
  local steps = math.ceil(math.abs(to - from) / 10)
  return shapes.line(each(steps + 1, function(i)
    local angle = math.rad(from + (to - from) * (i - 1) / steps)
    return { x + radius * math.cos(angle), y + radius * math.sin(angle) }
  end), width, color, more)
end

function shapes.star(x, y, outer, inner, spikes, color, more)
  return shapes.polygon(each(2 * spikes, function(i)
    local angle, radius = math.pi * (i - 1) / spikes, i % 2 == 1 and outer or inner
    return { x + radius * math.sin(angle), y + radius * math.cos(angle) }
  end), color, more)
end

-- Shapes, or a sprite's shapes, scaled, turned by degrees and then moved. `flip` mirrors them first.
function shapes.moved(list, x, y, scale, rotation, flip)
  scale, rotation = scale or 1, rotation or 0
  local cos, sin, side = math.cos(math.rad(rotation)), math.sin(math.rad(rotation)), flip and -1 or 1
  return mapped(list.shapes or list, function(item)
    local centred = item.kind == "Ellipse" or item.kind == "Box"
    local points = each(item.points, function(point, index)
      local px, py = point[1] * scale, point[2] * scale
      if centred and index == 2 then return { px, py } end
      return { x + side * px * cos - py * sin, y + side * px * sin + py * cos }
    end)
    return with(item, { points = points, radius = item.radius * scale, outline = (item.outline or 0) * scale,
      rotation = side * (item.rotation or 0) + rotation })
  end)
end

-- The shapes and their reflection across the middle.
function shapes.mirrored(list) return { list, shapes.moved(list, 0, 0, 1, 0, true) } end

-- The shapes with one line around them all, like a sticker.
function shapes.outlined(list, width, color)
  color = color or style.ink
  local rims = mapped(list, function(item)
    return not item.erase and with(item, { color = color, bottomColor = color, outline = width or 5, outlineColor = color })
  end)
  return { rims, list }
end

-- sprite { size = { 100, 100 }, photo = { prefab = ... }, shapes and lists of shapes... }
function shapes.sprite(body) return { size = body.size, photo = body.photo, shapes = flatten(body, {}) } end

return shapes
