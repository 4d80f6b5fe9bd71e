-- What the future's designs have in common: dark walls, and light in lines. Flat pieces lie on a wall, as a facade's do.
local S, P, F, lettering = require "lib/shapes", require "lib/palette", require "lib/city/facade", require "lib/lettering"

local neon = {
  pink = P.neonPink, blue = P.neonBlue, green = P.neonGreen, violet = P.neonViolet, amber = "#FFB83F",
  ink = "#262447", steel = "#4C5486", plum = "#56407E", pearl = "#C9CCEA",
}

function neon.lit(shape) return with(shape, { glow = 1 }) end
function neon.strip(x, y, width, height, color, layer) return neon.lit(F.panel(x, y, width, height, color, layer or 3)) end
function neon.band(width, depth, y, color) return neon.lit(F.band(width, depth, y, 0.4, color, 0.18)) end

function neon.hoop(radius, y, color, height)
  return S.cylinder { radius, height or 0.4, at = { 0, y, 0 }, open = true, twoSided = true, color = color, glow = 1 }
end

-- Runs of lit windows across a wall, `storey` apart, with the rest left dark.
function neon.windows(width, bottom, top, storey, color)
  local rand = random(width * 13 + top)
  return each(math.floor((top - bottom) / storey), function(i)
    local length = width * rand(0.3, 0.85)
    local pane = F.panel(rand(-0.48, 0.48) * (width - length), bottom + (i - 0.5) * storey, length, storey * 0.36, P.lighter(color, rand(0, 0.6)), 2)
    return with(pane, { glow = rand(0.35, 0.9) })
  end)
end

local function board(y, width, height, color)
  return {
    S.box { { width, height, 0.5 }, at = { 0, y, 0.25 }, color = color, glow = 1 },
    S.quad { { width - 0.4, height - 0.4 }, at = { 0, y, 0.56 }, color = neon.ink },
  }
end

local function letters(text, y, height, color)
  return lettering { text, height = height, at = { 0, y, 0.64 }, color = P.lighter(color, 0.45), glow = 1 }
end

function neon.sign(text, y, height, color)
  return { board(y, (#text + 0.9) * height * 1.05, height * 1.6 + 0.4, color), letters(text, y, height, color) }
end

-- A sign that reads downwards from `top`.
function neon.banner(text, x, top, height, color)
  local step = 1.35 * height
  return {
    at = { x, top, 0 }, board(-step * #text / 2, 1.5 * height, step * #text + 1, color),
    each(#text, function(i) return letters(text:sub(i, i), step * (0.5 - i), height, color) end),
  }
end

return neon
