-- What is worn and is not a gun in a pair. Each stands on y = 0, and faces +Z.
local G, S, P = require "models/weapons/gun_parts", require "lib/shapes", require "lib/palette"
local ammunition = require "models/weapons/ammunition"

local gear = {}

gear.saw = {
  S.box { { 0.2, 0.22, 0.34 }, at = { 0, 0.11, 0 }, bevel = 0.04, color = P.orange },
  S.cylinder { 0.075, 0.23, axis = "x", at = { 0, 0.11, -0.02 }, color = P.charcoal, segments = 8 },
  S.tube { { -0.11, 0.1, 0.1 }, { -0.12, 0.31, 0.1 }, { 0.12, 0.31, 0.1 }, { 0.11, 0.1, 0.1 }, radius = 0.02, segments = 4, color = P.charcoal },
  S.tube { { 0, 0.21, -0.1 }, { 0, 0.2, -0.32 }, { 0, 0.04, -0.33 }, { 0, 0.03, -0.15 }, radius = 0.022, segments = 4, color = P.charcoal },
  G.slab(0.035, P.steel, { { 0.15, 0.18 }, { 0.95, 0.17 }, { 1.03, 0.11 }, { 0.95, 0.05 }, { 0.15, 0.04 } }),
}
gear.saw_chain = each({ { 0.175, 1 }, { 0.045, -1 } }, function(edge)
  local y, out = edge[1], edge[2]
  return S.row(10, { 0, 0, 0.08 }, G.slab(0.025, P.charcoal, { { 0.54, y }, { 0.62, y }, { 0.58 + 0.04 * out, y + 0.045 * out } }))
end)

function gear.koala(fur, pale, glow)
  return { color = fur, glow = glow, segments = 8,
    S.ellipsoid { { 0.15, 0.17, 0.14 }, at = { 0, 0.16, 0 } }, S.ellipsoid { { 0.1, 0.12, 0.06 }, at = { 0, 0.15, 0.1 }, color = pale },
    S.ellipsoid { { 0.17, 0.14, 0.14 }, at = { 0, 0.41, 0.02 } }, S.ellipsoid { { 0.042, 0.06, 0.04 }, at = { 0, 0.39, 0.15 }, color = P.charcoal },
    { mirror = true,
      S.ellipsoid { { 0.1, 0.1, 0.04 }, at = { 0.19, 0.51, 0 } }, S.ellipsoid { { 0.06, 0.06, 0.046 }, at = { 0.2, 0.505, 0 }, color = pale },
      S.sphere { 0.02, at = { 0.08, 0.45, 0.135 }, color = P.red, glow = 1, segments = 5, rings = 3 },
      S.limb { { 0.12, 0.25, 0.02 }, { 0.13, 0.13, 0.17 }, radius = 0.045, segments = 5 },
      S.limb { { 0.1, 0.06, 0 }, { 0.17, 0, 0.15 }, radius = 0.055, segments = 5 } },
  }
end

gear.rocket_pods = { mirror = true,
  S.limb { { 0.08, -0.04, 0 }, { 0.42, 0.14, 0 }, radius = 0.04, segments = 5, color = P.iron },
  { at = { 0.5, 0.22, 0 }, rotation = { -14, 0, 0 },
    S.box { { 0.34, 0.26, 0.5 }, bevel = 0.03, color = P.olive }, S.box { { 0.35, 0.27, 0.06 }, at = { 0, 0, 0.12 }, color = P.yellow },
    each({ -0.06, 0.06 }, function(y)
      return S.row(3, { 0.1, 0, 0 }, { S.cone { 0.042, 0.13, axis = "z", at = { 0, y, 0.31 }, color = P.red, segments = 6 },
        G.pipe(-0.27, -0.24, 0.038, P.charcoal, { y = y, segments = 6 }) })
    end) },
}

local function jet(length, radius, color, band)
  local back = -length / 2
  return G.turned { { 0, back + 0.04, P.fire }, { radius * 0.8, back, P.iron }, { radius * 0.6, back + 0.09, band }, { radius, back + 0.14 },
    { radius, back + 0.2, color }, { radius, length * 0.25, band }, { radius * 0.6, length * 0.43 }, { 0, length / 2 }, axis = "z", segments = 8, gloss = 0.7 }
end

gear.flight_unit = { mirror = true,
  S.extrude { { 0, 0.22 }, { 0.95, -0.12 }, { 0.98, -0.3 }, { 0, -0.16 }, axis = "y", depth = 0.035, color = P.white },
  S.extrude { { 0.76, -0.045 }, { 0.96, -0.115 }, { 0.99, -0.31 }, { 0.76, -0.275 }, axis = "y", depth = 0.045, color = P.red },
  { at = { 0.97, 0, 0 }, G.slab(0.025, P.red, { { -0.12, 0 }, { -0.3, 0.2 }, { -0.38, 0.2 }, { -0.3, 0 } }) },
  { at = { 0.36, -0.08, -0.02 }, jet(0.66, 0.11, P.steel, P.red) },
}

gear.leg_jets = { mirror = true,
  { at = { 0.32, 0, 0 }, rotation = { -25, 0, 0 }, jet(0.52, 0.095, P.white, P.neonBlue) },
  S.box { { 0.26, 0.07, 0.12 }, at = { 0.15, 0.04, 0.02 }, color = P.slate },
}

gear.firecrackers = { mirror = true,
  each(5, function(i)
    return { at = { 0.1 + 0.045 * i, 0.13 - 0.014 * i * i, 0 }, rotation = { 0, 0, -13 * i }, segments = 6,
      G.turned { { 0, -0.16, P.gold }, { 0.045, -0.16 }, { 0.045, -0.11, P.red }, { 0.045, 0.11, P.gold }, { 0.045, 0.16 }, { 0, 0.16 }, axis = "z" },
      S.limb { { 0, 0, -0.16 }, { 0, 0.06, -0.25 }, radius = 0.008, segments = 3, color = P.cream } }
  end),
  S.tube { { 0.05, 0.1, -0.1 }, { 0.2, 0.36, -0.3 }, { 0.36, 0.36, -0.42 }, radius = 0.01, segments = 3, color = P.wood },
  G.turned { { 0, -0.2, P.yellow }, { 0.02, -0.1 }, { 0.05, -0.09, P.red }, { 0.11, -0.04 }, { 0.11, 0.04 }, { 0.05, 0.09, P.gold }, { 0, 0.12 },
    at = { 0.36, 0.24, -0.42 }, segments = 8, glow = 0.6 },
}

-- Its face is to the rear, where the camera is.
local function arch(radius, height, depth, color, glow)
  return { color = color, glow = glow, S.box { { radius * 2, height, depth }, base = { 0, 0, 0 } },
    S.cylinder { radius, depth, axis = "z", at = { 0, height, 0 } } }
end
gear.jukebox = {
  arch(0.21, 0.24, 0.24, P.brown), arch(0.18, 0.24, 0.27, P.neonPink, 1), arch(0.145, 0.24, 0.28, P.yellow, 1), arch(0.11, 0.24, 0.29, P.cream),
  G.pipe(-0.152, 0.152, 0.08, P.black, { y = 0.26, segments = 10 }), G.pipe(-0.156, 0.156, 0.025, P.red, { y = 0.26 }),
  S.row(4, { 0.05, 0, 0 }, S.box { { 0.025, 0.12, 0.305 }, at = { 0, 0.09, 0 }, color = P.teal }),
  S.box { { 0.45, 0.04, 0.31 }, base = { 0, -0.01, 0 }, color = P.steel },
}

gear.power_pack = {
  S.box { { 0.36, 0.1, 0.34 }, base = { 0, 0, 0 }, bevel = 0.02, color = P.white }, S.box { { 0.36, 0.07, 0.34 }, base = { 0, 0.33, 0 }, bevel = 0.02, color = P.white },
  S.around(4, S.cylinder { 0.06, 0.25, base = { 0.09, 0.09, 0.09 }, color = P.yellow, glow = 1, segments = 6 }, "y"),
  S.cylinder { 0.05, 0.25, base = { 0, 0.09, 0 }, color = P.charcoal, segments = 6 },
}

gear.sushi_saddle = { at = { 0, 0.14, 0 }, scale = { 1.15, 1.3, 0.95 }, ammunition.sushi }

-- A halo on a pair of small wings.
gear.halo = { glow = 0.8,
  S.torus { 0.17, 0.028, at = { 0, 0.3, 0 }, color = P.yellow, sides = 5, segments = 14 },
  { mirror = true, color = P.white, each(3, function(i)
    return S.ellipsoid { { 0.17 - 0.025 * i, 0.04, 0.018 }, at = { 0.3 - 0.02 * i, 0.44 - 0.06 * i, 0 }, rotation = { 0, 0, 58 - 20 * i }, segments = 6, rings = 4 }
  end) },
}

gear.barbell = { at = { 0, 0.2, 0 }, mirror = true, gloss = 0.8,
  S.cylinder { 0.025, 0.5, axis = "x", at = { 0.25, 0, 0 }, color = P.steel, segments = 6 },
  S.cylinder { 0.2, 0.08, axis = "x", at = { 0.29, 0, 0 }, color = P.red, glow = 0.5 },
  S.cylinder { 0.15, 0.07, axis = "x", at = { 0.37, 0, 0 }, color = P.gold, glow = 0.5 },
}

gear.boot = {
  S.cylinder { 0.056, 0.24, base = { 0, 0.03, -0.01 }, top = 0.066, color = P.red, segments = 8, gloss = 0.7 },
  S.cylinder { 0.074, 0.04, base = { 0, 0.24, -0.01 }, color = P.white, segments = 8 },
  S.box { { 0.125, 0.09, 0.22 }, base = { 0, 0.015, 0.035 }, bevel = 0.035, color = P.red, gloss = 0.7 },
  S.box { { 0.135, 0.03, 0.23 }, base = { 0, -0.005, 0.035 }, color = P.white },
  { mirror = true, { at = { 0.07, 0, 0 }, G.slab(0.012, P.yellow, { { 0.02, 0.14 }, { -0.04, 0.24 }, { -0.19, 0.28 }, { -0.12, 0.2 }, { -0.15, 0.19 }, { -0.06, 0.13 } }) } },
}

gear.key = { color = P.gold, gloss = 1, glow = 0.3,
  S.torus { 0.12, 0.04, axis = "x", at = { 0, 0, -0.22 }, sides = 6 }, G.pipe(-0.11, 0.36, 0.035, P.gold),
  G.block(0.28, 0.34, 0, -0.16, 0.04, P.gold), G.block(0.17, 0.23, 0, -0.12, 0.04, P.gold),
}

return gear
