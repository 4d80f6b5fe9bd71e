-- Things that are fired or thrown. Their long axis is +Y, but for the rocket's, which is +Z.
local G, S, P = require "models/weapons/gun_parts", require "lib/shapes", require "lib/palette"

local function nigiri(topping)
  return { S.box { { 0.3, 0.2, 0.5 }, bevel = 0.07, color = P.white },
    S.box { { 0.36, 0.09, 0.62 }, at = { 0, 0.13, 0 }, bevel = 0.035, color = topping, gloss = 0.6 },
    S.box { { 0.38, 0.31, 0.12 }, at = { 0, 0.035, 0 }, bevel = 0.03, color = P.pine } }
end

return {
  grenade = { segments = 8,
    S.ellipsoid { { 0.15, 0.19, 0.15 }, rings = 5, color = P.olive, smooth = false, vary = 0.25 },
    S.cylinder { 0.06, 0.1, at = { 0, 0.22, 0 }, color = P.steel },
    S.box { { 0.05, 0.3, 0.03 }, at = { 0, 0.12, 0.14 }, rotation = { -22, 0, 0 }, color = P.steel },
    S.torus { 0.05, 0.012, at = { 0, 0.25, -0.1 }, axis = "x", sides = 4, color = P.gold },
  },
  shell = { segments = 8, gloss = 0.6,
    G.turned { { 0, -0.2, P.gold }, { 0.14, -0.2 }, { 0.14, 0, P.red }, { 0.12, 0.14 }, { 0, 0.26 } },
  },
  carrot = { segments = 6,
    G.turned { { 0, -0.3, P.orange }, { 0.13, -0.25 }, { 0.09, 0.1 }, { 0, 0.45 }, glow = 0.5 },
    S.around(3, S.limb { { 0, -0.28, 0 }, { 0.12, -0.6, 0 }, radius = 0.02, tip = 0.05, segments = 4, color = P.leaf }, "y"),
  },
  nigiri = nigiri,
  sushi = nigiri(P.coral),
  rocket = { segments = 6,
    G.turned { { 0, -0.9, P.yellow }, { 0.1, -0.4 }, { 0, -0.3 }, axis = "z", glow = 1 },
    G.turned { { 0, -0.35, P.white }, { 0.11, -0.35 }, { 0.11, 0.2, P.red }, { 0, 0.5 }, axis = "z" },
    S.box { { 0.46, 0.02, 0.2 }, at = { 0, 0, -0.25 }, rotation = { 0, 0, 45 }, color = P.red },
    S.box { { 0.46, 0.02, 0.2 }, at = { 0, 0, -0.25 }, rotation = { 0, 0, -45 }, color = P.red },
  },
}
