-- The colours that all art shares: warm, a little chalky, never pure black or white.

local palette = {
  white = "#FBF6EC", cream = "#F6E7C8", sand = "#EED9A4", stone = "#D5CBBA", concrete = "#BDB6AC",
  grey = "#96949A", slate = "#667085", asphalt = "#5F6270", charcoal = "#3D3D4A", black = "#25222B",

  red = "#E0493E", darkRed = "#A5322F", brick = "#C2654A", terracotta = "#DB7B4F", coral = "#F4846C",
  pink = "#F5A9B0", peach = "#F8C49C", orange = "#F39237", yellow = "#F9CF4F", butter = "#F8E291",
  lime = "#B5D156", grass = "#8CC063", leaf = "#62A850", green = "#3F8F58", pine = "#2F7057",
  olive = "#77804A", mint = "#A8DDBF", teal = "#35A5A0", sky = "#9CD0EA", water = "#43B4D4",
  blue = "#4285CC", navy = "#2F4577", lilac = "#BDA9DE", purple = "#7C5AAE",

  tan = "#D9A869", fawn = "#C4834A", wood = "#AD7647", brown = "#80533A", darkBrown = "#52372C",
  bone = "#EFE0BE", skin = "#F2BE98", steel = "#B4BEC8", iron = "#59616E", gold = "#EDB63E",
  glass = "#6FA9CC", darkGlass = "#3F6488", lamp = "#FFE6A3", fire = "#FF7A2E",
  neonPink = "#FF4FA8", neonBlue = "#3FE0FF", neonGreen = "#7CFF7A", neonViolet = "#A86BFF",
}

local function channel(color, index) return tonumber(color:sub(2 * index, 2 * index + 1), 16) end

function palette.mix(from, to, t)
  local function blend(index) return math.floor(channel(from, index) * (1 - t) + channel(to, index) * t + 0.5) end
  return ("#%02X%02X%02X"):format(blend(1), blend(2), blend(3))
end

function palette.darker(color, amount) return palette.mix(color, "#2A1E33", amount or 0.2) end
function palette.lighter(color, amount) return palette.mix(color, "#FFFBF0", amount or 0.3) end
function palette.alpha(color, opacity) return ("%s%02X"):format(color:sub(1, 7), math.floor(opacity * 255)) end

return setmetatable(palette, { __index = function(_, name) error('unknown colour "' .. name .. '"', 2) end })
