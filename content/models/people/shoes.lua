-- Shoes, each a function of a build.

local S, P = require "lib/shapes", require "lib/palette"

-- `shaft` is how far up the leg a boot starts, counted from the hip.
local function shoe(o)
  local length, width = o.length or 0.24, o.width or 0.125
  return function(b)
    local middle = length / 2 - 0.075
    local upper = b.fine and {
      S.box { { width, 0.028, length }, base = { 0, 0, middle }, bevel = 0.013, segments = 2, color = o.sole or P.darker(o[1], 0.45) },
      S.loft { { { 0, 0.066, -0.015 }, { 0.06, 0.058 } }, { { 0, 0.058, middle + 0.01 }, { width / 2, 0.046 }, color = o.toe },
        { { 0, 0.012 + (o.tip or 0.034), length - 0.112 }, { width / 2 - 0.006, o.tip or 0.034 } }, along = { 0, 0, 1 }, segments = 10 },
      o.lace and S.row(2, { 0, -0.007, 0.028 }, S.box { { 0.055, 0.012, 0.012 }, at = { 0, 0.105, 0.066 }, color = o.lace }) or false,
    } or S.box { { width, 0.11, length }, base = { 0, 0, middle }, taper = { 0.9, 0.55 }, lean = { 0, -0.04 } }
    return {
      color = o[1], gloss = o.gloss, { mirror = true, at = { -0.096, 0, 0 }, bone = "LeftFoot", upper },
      o.shaft and b:legs { o.shaft, 1, pad = 0.018, color = o[1] } or false,
    }
  end
end

return {
  trainers = shoe { P.red, sole = P.white, toe = P.white, lace = P.white },
  brogues = shoe { P.darkBrown, gloss = 0.6, lace = P.tan },
  wellies = shoe { P.yellow, shaft = 0.68, gloss = 0.5 },
  clown = shoe { P.red, toe = P.yellow, length = 0.4, width = 0.17, tip = 0.06, gloss = 0.6, lace = P.white },
  boots = shoe { P.wood, shaft = 0.86 },
  flippers = shoe { P.teal, length = 0.46, width = 0.18, tip = 0.01, sole = P.teal },
  pumps = shoe { P.navy, sole = P.white, length = 0.21, width = 0.115 },
}
