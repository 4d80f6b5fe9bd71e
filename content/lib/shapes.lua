-- The shapes that models are made of. docs/models.md lists their fields.
-- The engine knows box, lathe, loft, extrude and faces; the others are written in terms of those.

local vec = require "lib/vec"

local shapes = {}

local TO_AXIS = { x = { 0, 0, -90 }, y = { 0, 0, 0 }, z = { 90, 0, 0 } }
-- The right and up of somebody who looks at a flat shape that faces this way.
local FACINGS = {
  front = { { -1, 0, 0 }, { 0, 1, 0 } }, back = { { 1, 0, 0 }, { 0, 1, 0 } },
  right = { { 0, 0, 1 }, { 0, 1, 0 } }, left = { { 0, 0, -1 }, { 0, 1, 0 } },
  up = { { 1, 0, 0 }, { 0, 0, 1 } }, down = { { -1, 0, 0 }, { 0, 0, 1 } },
}

-- A copy of the named fields, and the list of the others.
local function split(fields)
  local named, list = {}, {}
  for key, value in next, fields do (type(key) == "number" and list or named)[key] = value end
  return named, list
end

-- Removes a field that the engine is not to see.
local function take(fields, name, default)
  local value = fields[name]
  fields[name] = nil
  if value == nil and default == nil then error('"' .. name .. '" is required', 3) end
  if value == nil then return default end
  return value
end

local function shape(kind, fields)
  fields.__kind, fields.__name = "shape", kind
  return fields
end

local function pair(value) return type(value) == "number" and { value, value } or value end

-- `base` places a shape by the middle of its underside.
local function stand(fields, height)
  local base = take(fields, "base", false)
  if base then fields.at = { base[1], base[2] + height / 2, base[3] } end
end

function shapes.box(fields)
  local f, list = split(fields)
  f.size = f.size or list[1]
  if f.from then
    local from, to = vec(take(f, "from")), take(f, "to")
    local span = to - from
    f.at, f.size = from + span / 2, { math.abs(span[1]), math.abs(span[2]), math.abs(span[3]) }
  end
  if f.base then stand(f, vec(f.size)[2]) end
  return shape("box", f)
end

local function turned(f, profile, size)
  local axis = TO_AXIS[take(f, "axis", "y")] or error('an axis is "x", "y" or "z"', 3)
  f[1] = shape("lathe", { profile = profile, open = take(f, "open", false), rotation = axis, scale = size })
  return f
end

function shapes.lathe(fields) return turned(split(fields)) end

local function arc(from, to, steps, offset, radius)
  return each(steps + 1, function(i)
    local angle = math.rad(from + (to - from) * (i - 1) / steps)
    return { offset + math.cos(angle) * radius, math.sin(angle) * radius }
  end)
end

local function globe(from)
  return function(fields)
    local f, list = split(fields)
    local rings = take(f, "rings", math.max(2, (f.segments or 12) * (90 - from) // 360))
    return turned(f, arc(from, 90, rings, 0, 1), take(f, "radius", list[1]))
  end
end
shapes.ellipsoid, shapes.dome = globe(-90), globe(0)
shapes.sphere = shapes.ellipsoid

function shapes.cylinder(fields)
  local f, list = split(fields)
  local radius, half = take(f, "radius", list[1]), take(f, "height", list[2]) / 2
  local top, bevel = take(f, "top", radius), take(f, "bevel", 0)
  stand(f, 2 * half)
  if bevel == 0 then return turned(f, { { radius, -half }, { top, half } }) end
  return turned(f, { { radius - bevel, -half }, { radius, bevel - half }, { top, half - bevel }, { top - bevel, half } })
end

function shapes.cone(fields) return shapes.cylinder(with(fields, { top = 0 })) end

function shapes.torus(fields)
  local f, list = split(fields)
  f.open = true
  return turned(f, arc(-180, 180, take(f, "sides", 8), take(f, "radius", list[1]), take(f, "thickness", list[2])))
end

function shapes.loft(fields)
  local f, list = split(fields)
  f.sections = list
  return shape("loft", f)
end

function shapes.tube(fields)
  local f, points = split(fields)
  local radius = take(f, "radius")
  local first, last = pair(radius), pair(take(f, "tip", radius))
  f.sections = each(points, function(point, i)
    local t = (i - 1) / (#points - 1)
    return { point, { first[1] + (last[1] - first[1]) * t, first[2] + (last[2] - first[2]) * t } }
  end)
  return shape("loft", f)
end

function shapes.limb(fields)
  local f, list = split(fields)
  f[1], f[2] = take(f, "from", list[1]), take(f, "to", list[2])
  local to_bone = take(f, "toBone", false)
  local limb = shapes.tube(f)
  limb.sections[2].bone = to_bone or nil
  return limb
end

function shapes.extrude(fields)
  local f, list = split(fields)
  f.outline = f.outline or list
  return shape("extrude", f)
end

function shapes.faces(fields) return shape("faces", with(fields)) end

function shapes.polygon(fields)
  local f, outline = split(fields)
  local facing = FACINGS[take(f, "facing", "front")] or error("unknown facing", 2)
  local right, up, area, face = facing[1], facing[2], 0, {}
  f.points, f.faces = {}, { face }
  for i, p in ipairs(outline) do
    local q = outline[i % #outline + 1]
    area = area + p[1] * q[2] - p[2] * q[1]
    f.points[i] = { right[1] * p[1], up[2] * p[2], right[3] * p[1] + up[3] * p[2] }
  end
  for i = 1, #outline do face[i] = area < 0 and i or #outline + 1 - i end
  return shape("faces", f)
end

function shapes.quad(fields)
  local f, list = split(fields)
  local size = pair(take(f, "size", list[1]))
  local x, y = size[1] / 2, size[2] / 2
  f[1], f[2], f[3], f[4] = { -x, -y }, { -x, y }, { x, y }, { x, -y }
  return shapes.polygon(f)
end

function shapes.disc(fields)
  local f, list = split(fields)
  local radius, count = pair(take(f, "radius", list[1])), f.segments or 12
  for i = 1, count do
    local angle = 2 * math.pi * (i - 0.5) / count
    f[i] = { math.sin(angle) * radius[1], math.cos(angle) * radius[2] }
  end
  return shapes.polygon(f)
end

function shapes.grid(fields)
  local f = split(fields)
  local from, to, cells = take(f, "from"), take(f, "to"), pair(take(f, "cells"))
  local height, paint = take(f, "height", false), take(f, "paint", false)
  local points, faces, colors = {}, {}, {}
  local function triangle(a, b, c)
    local p, q, r = points[a], points[b], points[c]
    local color = paint and paint((p[1] + q[1] + r[1]) / 3, (p[2] + q[2] + r[2]) / 3, (p[3] + q[3] + r[3]) / 3)
    if paint and not color then return end
    faces[#faces + 1], colors[#faces + 1] = { a, b, c }, color or nil
  end
  for row = 0, cells[2] do
    for column = 0, cells[1] do
      local x, z = from[1] + (to[1] - from[1]) * column / cells[1], from[2] + (to[2] - from[2]) * row / cells[2]
      points[#points + 1] = { x, height and height(x, z) or 0, z }
      if row > 0 and column > 0 then
        local far, near = #points, #points - cells[1] - 1
        triangle(near - 1, far - 1, far)
        triangle(near - 1, far, near)
      end
    end
  end
  f.points, f.faces, f.colors = points, faces, colors
  return shape("faces", f)
end

-- Any plain table is a group; this only says so.
function shapes.group(fields) return fields end

-- `count` copies of a shape, turned evenly about an axis.
function shapes.around(count, item, axis)
  return each(count, function(i)
    local angle = 360 * (i - 1) / count
    return { item, rotation = { axis == "x" and angle or 0, (axis or "y") == "y" and angle or 0, axis == "z" and angle or 0 } }
  end)
end

-- `count` copies of a shape, `step` apart and centred on where it stands.
function shapes.row(count, step, item)
  return each(count, function(i)
    local offset = i - (count + 1) / 2
    return { item, at = { step[1] * offset, step[2] * offset, step[3] * offset } }
  end)
end

local function other_side(name)
  if name:find("Left") then return (name:gsub("Left", "Right", 1)) end
  return (name:gsub("Right", "Left", 1))
end

-- The rows, each Left or Right one followed by its mirror image.
function shapes.mirror_bones(rows)
  local result = {}
  for _, row in ipairs(rows) do
    result[#result + 1] = row
    if other_side(row.name) ~= row.name then
      result[#result + 1] = { name = other_side(row.name), parent = other_side(row.parent), at = vec(row.at):mirrored() }
    end
  end
  return result
end

return shapes
