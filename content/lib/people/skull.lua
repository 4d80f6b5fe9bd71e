-- The shape of a head. What goes on it is written about its centre, and wrapped in `skull.on`.

local S, vec = require "lib/shapes", require "lib/vec"
local keys = require "lib/people/keys"

local skull = { centre = vec(0, 1.5, 0.005), radii = vec(0.205, 0.215, 0.19) }
local R = skull.radii
local HANG = 0.0036  -- metres that hair falls for each degree past the widest point

function skull.on(shapes) return { at = skull.centre, bone = "Head", shapes } end

-- The point of the face at x and y, raised by `lift`.
function skull.face(x, y, lift)
  return vec(x, y, R[3] * math.sqrt(math.max(0, 1 - (x / R[1]) ^ 2 - (y / R[2]) ^ 2)) + (lift or 0))
end

-- `around` is degrees to the right from the nose, and `down` is degrees from the crown.
function skull.point(around, down, lift, hangs)
  local fall = hangs and math.max(down - 90, 0) or 0
  local a, d = math.rad(around), math.rad(down - fall)
  local ring = math.sin(d) * (1 - (fall / 190) ^ 2)
  return { (R[1] + lift) * ring * math.sin(a), (R[2] + lift) * math.cos(d) - fall * HANG, (R[3] + lift) * ring * math.cos(a) }
end

-- A layer of hair, `thick` metres deep, between two lines: `top` (the crown, by default) and `edge`. Each is rows of
-- { around, down }, mirrored unless they start below 0. `span` limits it to { from, to } degrees around.
function skull.shell(b, o)
  local span, columns, rows = o.span or { -180, 180 }, b.fine and (o.columns or 36) or 10, b.fine and 8 or 3
  local function line(list, around) return list and keys(list, list[1][1] < 0 and around or math.abs(around)) or 0 end
  local points, faces, first = {}, {}, o.top and -1 or 0
  local closed, height = not o.span, rows + 2 - first
  for column = 0, closed and columns - 1 or columns do
    local around = span[1] + (span[2] - span[1]) * column / columns
    local top, edge = line(o.top, around), line(o.edge, around)
    edge = edge + (b.fine and column % 2 == 0 and o.ragged or 0)
    for row = first, rows + 1 do
      local tucked = row < 0 or row > rows or (o.span and column % columns == 0)
      local down = top + (edge - top) * math.max(0, math.min(1, row / rows))
      points[#points + 1] = skull.point(around, down, tucked and -0.012 or o.thick * (b.fine and 1 or 1.25), o.hangs)
      if column < columns and row <= rows then
        local here, beside = #points, (column + 1) % (closed and columns or columns + 1) * height + row - first + 1
        faces[#faces + 1] = { here, here + 1, beside + 1, beside }
      end
    end
  end
  return S.faces { points = points, faces = faces, smooth = true, twoSided = o.hangs, color = o.color, part = o.part }
end

return skull
