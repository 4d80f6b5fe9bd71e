-- Capital letters as flat strokes, for signs: lettering { "CAFE", height = 0.6, color =, at = ... }.
-- The text is centred and faces +Z.

-- Each word is a line through points, a digit for x (0 to 4) and one for y (0 to 6).
local STROKES = {
  A = "002640 1232", B = "00063645443303 3342413000", C = "4536160501103041", D = "00062644422000",
  E = "46060040 0333", F = "460600 0333", G = "45361605011030414323", H = "0006 4046 0343", I = "2026 1636 1030",
  J = "4641301001", K = "0006 460340", L = "060040", M = "0006234640", N = "00064046", O = "100105163645413010",
  P = "00063645443303", Q = "100105163645413010 2240", R = "00063645443303 2340", S = "453616050413334241301001",
  T = "0646 2620", U = "060110304146", V = "062046", W = "0610233046", X = "0046 0640", Y = "062346 2320",
  Z = "06460040", [" "] = "",
}
local ADVANCE, WEIGHT = 6.2, 0.62

local S = require "lib/shapes"

return function(fields)
  local text, unit, points, faces = fields[1], fields.height / 6, {}, {}
  local function stroke(x1, y1, x2, y2)
    local scale = WEIGHT / math.sqrt((x2 - x1) ^ 2 + (y2 - y1) ^ 2)
    local dx, dy, n = (x2 - x1) * scale, (y2 - y1) * scale, #points
    local function corner(x, y) points[#points + 1] = { -x * unit, (y - 3) * unit, 0 } end
    x1, y1, x2, y2 = x1 - dx * 0.7, y1 - dy * 0.7, x2 + dx * 0.7, y2 + dy * 0.7
    corner(x1 - dy, y1 + dx)
    corner(x2 - dy, y2 + dx)
    corner(x2 + dy, y2 - dx)
    corner(x1 + dy, y1 - dx)
    faces[#faces + 1] = { n + 1, n + 2, n + 3, n + 4 }
  end
  for i = 1, #text do
    local left = (i - (#text + 1) / 2) * ADVANCE - 2
    for line in (STROKES[text:sub(i, i)] or error("no such letter in " .. text, 2)):gmatch("%d+") do
      local function digit(at) return line:byte(at) - ("0"):byte() end
      for at = 1, #line - 3, 2 do stroke(left + digit(at), digit(at + 1), left + digit(at + 2), digit(at + 3)) end
    end
  end
  local shape = with(fields, { points = points, faces = faces })
  shape[1], shape.height = nil, nil
  return S.faces(shape)
end
