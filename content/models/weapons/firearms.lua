-- The guns of the present day. Each is { shape =, muzzle = its z }, and a rotary one also has `barrels`.
local G, S, P = require "models/weapons/gun_parts", require "lib/shapes", require "lib/palette"
local ammunition = require "models/weapons/ammunition"

local guns = {}

local function pistol(slide, frame, grip)
  return { muzzle = 0.42, shape = { gloss = 0.7,
    G.block(-0.1, 0.42, 0.055, -0.03, 0.09, slide), G.block(-0.08, 0.36, -0.025, -0.07, 0.075, frame),
    S.row(4, { 0, 0, 0.025 }, S.box { { 0.096, 0.06, 0.01 }, at = { 0, 0.012, -0.03 }, color = frame }),
    G.grip(0.06, grip), G.sight(0.38, 0.04), G.sight(-0.07, 0.04), G.bore(0.42, 0.028, { y = 0.012 }),
  } }
end

local function rotary(body, band, barrel, length)
  return { muzzle = length + 0.15, barrels = G.barrels(length + 0.15, 0.085, barrel, band), shape = { gloss = 0.5,
    G.pipe(-0.28, 0.12, 0.115, body), G.pipe(-0.33, -0.28, 0.075, band),
    S.tube { { 0, 0.1, -0.2 }, { 0, 0.21, -0.15 }, { 0, 0.21, 0 }, { 0, 0.1, 0.05 }, radius = 0.02, segments = 4, color = band },
    G.block(-0.2, 0.06, -0.09, -0.27, 0.17, band), G.block(-0.15, 0.01, -0.15, -0.21, 0.18, P.yellow),
  } }
end

guns.hand_cannon = pistol(P.steel, P.iron, P.charcoal)
guns.golden = pistol(P.gold, P.orange, P.white)
guns.minigun = rotary(P.slate, P.charcoal, P.steel, 0.6)
guns.gatling = rotary(P.gold, P.darkRed, P.charcoal, 0.75)
guns.pulse_rotary = rotary(P.white, P.neonPink, P.slate, 0.55)

guns.revolver = { muzzle = 0.52, shape = { gloss = 0.8,
  G.pipe(0.12, 0.52, 0.036, P.steel), G.block(-0.07, 0.2, 0.05, -0.1, 0.055, P.steel),
  G.pipe(0, 0.15, 0.08, P.iron, { y = -0.03, segments = 6 }), G.grip(0.02, P.wood), G.sight(0.48, 0.025),
  G.slab(0.025, P.iron, { { -0.05, 0.04 }, { -0.13, 0.1 }, { -0.07, -0.01 } }), G.bore(0.52, 0.024),
} }

guns.assault_rifle = { muzzle = 0.78, shape = {
  G.block(-0.14, 0.26, 0.055, -0.06, 0.085, P.charcoal), G.block(0.26, 0.48, 0.06, -0.045, 0.09, P.terracotta),
  G.pipe(0.48, 0.78, 0.022, P.iron), G.pipe(0.48, 0.6, 0.015, P.iron, { y = 0.045, segments = 4 }), G.sight(0.72, 0.02),
  G.slab(0.06, P.orange, { { 0.22, -0.05 }, { 0.12, -0.05 }, { 0.14, -0.2 }, { 0.23, -0.34 }, { 0.32, -0.28 }, { 0.24, -0.17 } }),
  G.grip(-0.01, P.brown), G.stock(-0.14, P.terracotta),
} }

guns.submachine = { muzzle = 0.4, shape = {
  G.block(-0.16, 0.26, 0.07, -0.06, 0.1, P.navy), G.pipe(0.26, 0.4, 0.03, P.steel), G.bore(0.4, 0.02),
  G.block(-0.03, 0.07, -0.05, -0.22, 0.075, P.charcoal), G.block(-0.015, 0.055, -0.22, -0.38, 0.05, P.steel),
  G.block(0.12, 0.25, -0.02, -0.085, 0.115, P.blue), G.sight(0.22, 0.06), G.sight(-0.12, 0.06),
  S.tube { { 0, 0, -0.16 }, { 0, 0, -0.36 }, { 0, -0.14, -0.37 }, radius = 0.016, segments = 4, color = P.steel },
} }

guns.pump_shotgun = { muzzle = 0.76, shape = {
  G.block(-0.1, 0.16, 0.05, -0.07, 0.085, P.iron), G.pipe(0.16, 0.76, 0.034, P.charcoal, { y = 0.01 }),
  G.pipe(0.16, 0.66, 0.024, P.iron, { y = -0.05 }), G.pipe(0.3, 0.54, 0.05, P.wood, { y = -0.05 }),
  S.row(3, { 0, 0, 0.05 }, S.cylinder { 0.018, 0.09, at = { 0.055, -0.01, 0.03 }, color = P.red, segments = 5 }),
  G.grip(0, P.wood), G.stock(-0.1, P.wood), G.bore(0.76, 0.026, { y = 0.01 }),
} }

guns.rocket_launcher = { muzzle = 0.8, shape = {
  G.pipe(-0.36, 0.42, 0.05, P.iron), G.pipe(-0.2, 0.12, 0.068, P.wood), G.pipe(-0.52, -0.36, 0.11, P.iron, { top = 0.05 }),
  G.turned { { 0.04, 0.42, P.olive }, { 0.115, 0.55, P.yellow }, { 0.115, 0.6, P.olive }, { 0.02, 0.82 }, { 0, 0.84 }, axis = "z", segments = 8 },
  G.grip(0.24, P.brown), G.block(0.14, 0.2, 0.14, 0.04, 0.04, P.charcoal),
} }

-- A sling that is always loaded.
guns.grenade_sling = { muzzle = 0.2, shape = {
  S.limb { { 0, -0.28, 0.12 }, { 0, -0.1, 0.14 }, radius = 0.035, color = P.wood, segments = 6 },
  { mirror = true, segments = 5,
    S.limb { { 0, -0.1, 0.14 }, { 0.14, 0.08, 0.18 }, radius = 0.03, color = P.wood },
    S.limb { { 0.14, 0.07, 0.18 }, { 0.07, 0.02, -0.2 }, radius = 0.014, color = P.red } },
  { at = { 0, 0.02, -0.14 }, scale = 0.75, ammunition.grenade },
} }

guns.carrot_rifle = { muzzle = 0.72, shape = {
  G.block(-0.12, 0.34, 0.06, -0.06, 0.1, P.pink), G.grip(0.02, P.white), G.stock(-0.12, P.white),
  G.turned { { 0, 0.32, P.orange }, { 0.075, 0.35 }, { 0.055, 0.55 }, { 0.012, 0.74 }, axis = "z", segments = 7 },
  { mirror = true, rotation = { -22, 0, 0 }, segments = 6,
    S.ellipsoid { { 0.04, 0.15, 0.022 }, rings = 4, at = { 0.055, 0.17, 0.04 }, rotation = { 0, 0, -12 }, color = P.white },
    S.ellipsoid { { 0.02, 0.1, 0.028 }, rings = 3, at = { 0.055, 0.17, 0.04 }, rotation = { 0, 0, -12 }, color = P.pink } },
} }

guns.fish = { muzzle = 0.46, shape = { gloss = 0.8, color = P.blue,
  S.loft { { { 0, 0, -0.3 }, { 0.02, 0.035 } }, { { 0, 0, -0.05 }, { 0.075, 0.13 } }, { { 0, 0, 0.22 }, { 0.085, 0.14 } },
    { { 0, 0, 0.42 }, { 0.04, 0.05 } }, steps = 2, belly = P.white, caps = "flat" },
  G.slab(0.02, P.navy, { { -0.26, 0 }, { -0.48, 0.17 }, { -0.42, 0 }, { -0.48, -0.17 } }),
  G.slab(0.015, P.navy, { { 0.2, 0.12 }, { 0.05, 0.25 }, { -0.1, 0.1 } }),
  S.torus { 0.042, 0.018, axis = "z", at = { 0, 0, 0.44 }, sides = 4, segments = 8, color = P.coral },
  { mirror = true, segments = 6, S.sphere { 0.036, at = { 0.055, 0.045, 0.3 }, color = P.white, rings = 4 },
    S.sphere { 0.018, at = { 0.082, 0.047, 0.308 }, color = P.black, rings = 3 } },
} }

guns.sushi_roller = { muzzle = 0.5, shape = {
  G.pipe(-0.2, 0.5, 0.12, P.pine, { segments = 10 }), G.pipe(-0.215, 0.515, 0.098, P.white, { segments = 10 }),
  G.pipe(-0.225, 0.525, 0.045, P.coral), { at = { 0, -0.06, 0 }, G.grip(0.12, P.wood) },
  { mirror = true, S.limb { { 0.03, 0.135, -0.36 }, { 0.015, 0.135, 0.46 }, radius = 0.018, tip = 0.009, segments = 4, color = P.red } },
} }

-- A paper dragon's head that spits fireworks.
guns.festival_dragon = { muzzle = 0.44, shape = { color = P.red,
  S.box { { 0.24, 0.2, 0.28 }, at = { 0, 0.04, 0.02 }, bevel = 0.05 }, G.block(0.12, 0.42, 0.1, 0.015, 0.17, P.red),
  { rotation = { 14, 0, 0 }, G.block(0.08, 0.38, -0.02, -0.06, 0.15, P.gold) },
  S.around(7, S.cone { 0.06, 0.17, at = { 0, 0.19, -0.1 }, color = P.gold, segments = 4 }, "z"),
  { mirror = true, segments = 6,
    S.sphere { 0.05, at = { 0.075, 0.14, 0.14 }, color = P.white, rings = 4 }, S.sphere { 0.024, at = { 0.085, 0.15, 0.18 }, color = P.black, rings = 3 },
    S.row(3, { 0, 0, 0.07 }, S.cone { 0.018, 0.05, at = { 0.06, -0.005, 0.31 }, rotation = { 180, 0, 0 }, color = P.white, segments = 3 }),
    S.tube { { 0.07, 0.08, 0.39 }, { 0.19, 0.1, 0.36 }, { 0.22, 0.2, 0.26 }, radius = 0.012, segments = 3, color = P.yellow } },
} }

return guns
