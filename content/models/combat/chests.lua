-- Treasure chests, 1.4 m wide. A lid's origin is its hinge.

local S, P = require "lib/shapes", require "lib/palette"

local chests = { bottoms = {}, lids = {} }

for i, look in ipairs { { P.wood, P.gold }, { P.red, P.gold }, { P.blue, P.steel } } do
  local wood, metal = look[1], { color = look[2], gloss = 0.7, glow = 0.25 }
  chests.bottoms[i] = {
    S.box { { 1.4, 0.62, 0.9 }, base = { 0, 0, 0 }, color = wood, fade = P.darker(wood) },
    with(metal, {
      S.box { { 0.16, 0.62, 0.95 }, base = { 0.5, -0.01, 0 }, mirror = true },
      S.box { { 1.46, 0.1, 0.97 }, base = { 0, 0.54, 0 } },
      S.box { { 0.26, 0.3, 0.1 }, at = { 0, 0.54, 0.5 } },
    }),
    S.quad { { 0.06, 0.13 }, at = { 0, 0.52, 0.56 }, color = P.black },
  }
  chests.lids[i] = { {
    at = { 0, 0, 0.45 }, segments = 8, smooth = false,
    S.cylinder { 0.44, 1.38, axis = "x", color = wood },
    S.cylinder(with(metal, { 0.47, 0.15, axis = "x", at = { 0.5, 0, 0 }, mirror = true })),
  } }
end

return chests
