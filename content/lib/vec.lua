-- Vectors with arithmetic: vec(1, 2, 3) or vec { 1, 2, 3 }. They are plain lists, so they fit any field,
-- and the other side of + - * / may be a list or a number. v.x, v.y and v.z read them.

local methods, meta = {}, {}
local AXES = { x = 1, y = 2, z = 3 }

local function vec(x, y, z)
  if type(x) == "table" then x, y, z = x[1], x[2], x[3] end
  return setmetatable({ x, y or x, z or x }, meta)
end

function meta.__index(v, key) return AXES[key] and v[AXES[key]] or methods[key] end
function meta.__unm(v) return v * -1 end

local function by_axis(operation)
  return function(a, b)
    a, b = vec(a), vec(b)
    return vec(operation(a[1], b[1]), operation(a[2], b[2]), operation(a[3], b[3]))
  end
end
meta.__add = by_axis(function(a, b) return a + b end)
meta.__sub = by_axis(function(a, b) return a - b end)
meta.__mul = by_axis(function(a, b) return a * b end)
meta.__div = by_axis(function(a, b) return a / b end)

function methods.dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
function methods.length(v) return math.sqrt(v:dot(v)) end
function methods.unit(v) return v:length() > 0 and v / v:length() or v end
function methods.lerp(a, b, t) return a + (b - a) * t end
function methods.mirrored(v) return vec(-v[1], v[2], v[3]) end

function methods.cross(a, b)
  return vec(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1])
end

-- Turned about +Y, as an object with that heading would turn it.
function methods.turned(v, degrees)
  local sin, cos = math.sin(math.rad(degrees)), math.cos(math.rad(degrees))
  return vec(v[1] * cos + v[3] * sin, v[2], v[3] * cos - v[1] * sin)
end

return vec
