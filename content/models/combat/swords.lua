-- Swords about the middle of their grips, pointing along +Z.

local S, P = require "lib/shapes", require "lib/palette"

local function round(radius, length, z, color)
  return S.cylinder { radius, length, at = { 0, 0, z }, axis = "z", color = color, segments = 8 }
end

return {
  katana = {
    round(0.028, 0.38, 0, P.black), S.row(5, { 0, 0, 0.07 }, round(0.032, 0.022, 0, P.red)),
    round(0.034, 0.03, -0.2, P.gold), round(0.085, 0.022, 0.2, P.gold),
    S.extrude { { 0.2, -0.036 }, { 0.2, 0.036 }, { 0.8, 0.05 }, { 1.3, 0.095 }, { 1.72, 0.17 }, { 1.58, 0.07 }, { 1.3, 0.022 }, { 0.8, -0.024 },
                axis = "x", depth = 0.022, bevel = 0.008, color = P.white, fade = P.steel, gloss = 1, glow = 0.2 },
  },
  saber = {
    round(0.036, 0.34, 0, P.steel), S.row(3, { 0, 0, 0.07 }, round(0.04, 0.03, -0.03, P.charcoal)), round(0.052, 0.06, 0.18, P.iron),
    S.limb { { 0, 0, 0.22 }, { 0, 0, 1.75 }, radius = 0.042, color = P.neonGreen, glow = 1 },
  },
}
