-- A lorry full of pillows. Its front bumper is at z = 0.

local S, P, lettering = require "lib/shapes", require "lib/palette", require "lib/lettering"

local function wheel(z)
  return { at = { 1, 0.5, z }, S.cylinder { 0.5, 0.36, axis = "x", bevel = 0.08, color = P.charcoal, segments = 16 },
    S.cylinder { 0.26, 0.4, axis = "x", color = P.steel } }
end

return {
  S.box { from = { -1.1, 0.55, -2 }, to = { 1.1, 1.6, -0.12 }, bevel = 0.14, segments = 2, color = P.red, gloss = 0.4 },
  S.box { from = { -1.08, 1.5, -2 }, to = { 1.08, 2.65, -0.2 }, bevel = 0.16, segments = 2, color = P.red, gloss = 0.4 },
  S.box { { 1.8, 0.72, 0.06 }, at = { 0, 2.06, -0.2 }, bevel = 0.02, color = P.darkGlass, gloss = 1 },
  S.box { { 2.3, 0.26, 0.3 }, at = { 0, 0.56, -0.15 }, bevel = 0.08, color = P.steel, gloss = 0.7 },
  S.row(4, { 0, 0.14, 0 }, S.box { { 0.95, 0.07, 0.06 }, at = { 0, 1.1, -0.11 }, color = P.steel }),
  S.box { from = { -0.85, 0.4, -6.3 }, to = { 0.85, 0.95, -1.9 }, color = P.iron },
  S.box { from = { -1.2, 0.95, -6.5 }, to = { 1.2, 3.3, -2.1 }, bevel = 0.1, color = P.white },
  S.box { from = { -1.21, 1.15, -6.35 }, to = { 1.21, 1.45, -2.25 }, color = P.sky },
  lettering { "PILLOWS", height = 0.52, at = { 1.22, 2.2, -4.3 }, rotation = { 0, 90, 0 }, color = P.blue },
  { mirror = true, wheel(-1.15), wheel(-5.2),
    S.cylinder { 0.17, 0.08, axis = "z", at = { 0.77, 1.12, -0.11 }, color = P.lamp, glow = 1 },
    S.box { { 0.06, 0.66, 1.05 }, at = { 1.07, 2.06, -1 }, bevel = 0.02, color = P.darkGlass, gloss = 1 },
    S.box { { 0.2, 0.36, 0.08 }, at = { 1.28, 1.95, -0.4 }, bevel = 0.03, color = P.charcoal } },
}
