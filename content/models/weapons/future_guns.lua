-- The guns of the future: white shells, and a neon colour each. They are laid out as "firearms" are.
local G, S, P = require "models/weapons/gun_parts", require "lib/shapes", require "lib/palette"

local guns = {}

local function shell(back, front, height, width, neon, color)
  return {
    G.slab(width, color or P.white, { { back, height * 0.5 }, { back + 0.07, height }, { front - 0.1, height }, { front, height * 0.3 },
      { front, -height * 0.7 }, { back, -height } }),
    S.box { from = { -width / 2 - 0.006, -0.012, back - 0.006 }, to = { width / 2 + 0.006, 0.018, front - 0.08 }, color = neon, glow = 1 },
  }
end

local function coils(from, count, step, radius, neon)
  return each(count, function(i) return G.coil(from + (i - 1) * step, radius, neon) end)
end

guns.plasma_pistol = { muzzle = 0.44, shape = {
  S.ellipsoid { { 0.09, 0.095, 0.18 }, at = { 0, 0.02, 0.04 }, color = P.mint, gloss = 1, segments = 8, rings = 5 },
  G.pipe(0.18, 0.4, 0.02, P.steel), G.coil(0.25, 0.085, P.neonGreen), G.coil(0.32, 0.06, P.neonGreen),
  S.sphere { 0.04, at = { 0, 0, 0.42 }, color = P.neonGreen, glow = 1, segments = 6, rings = 4 },
  G.slab(0.02, P.red, { { 0.1, 0.1 }, { -0.16, 0.22 }, { -0.1, 0.05 } }), G.grip(0.06, P.slate),
} }

guns.grenade_launcher = { muzzle = 0.56, shape = {
  shell(-0.24, 0.04, 0.07, 0.1, P.fire), G.pipe(0.02, 0.26, 0.135, P.orange, { y = -0.05, segments = 6 }),
  G.pipe(0.26, 0.56, 0.075, P.slate, { y = 0.01 }), G.coil(0.5, 0.09, P.fire), G.bore(0.56, 0.06, { y = 0.01 }),
  G.block(-0.05, 0.34, 0.12, 0.08, 0.05, P.white), G.grip(-0.08, P.slate),
} }

guns.scatter_gun = { muzzle = 0.6, shape = {
  shell(-0.22, 0.3, 0.08, 0.16, P.orange, P.teal), G.grip(0, P.slate), G.stock(-0.18, P.white),
  each({ -0.055, 0.055 }, function(x)
    return { G.pipe(0.28, 0.6, 0.04, P.steel, { x = x, top = 0.062 }), G.bore(0.6, 0.048, { x = x, color = P.orange, glow = 1 }) }
  end),
} }

guns.lightning_gun = { muzzle = 0.62, shape = {
  shell(-0.22, 0.16, 0.085, 0.13, P.neonBlue, P.navy), G.pipe(0.16, 0.5, 0.035, P.terracotta), coils(0.22, 4, 0.075, 0.085, P.neonBlue),
  S.sphere { 0.07, at = { 0, 0, 0.55 }, color = P.steel, gloss = 1, segments = 8, rings = 5 }, G.grip(0, P.slate),
  G.slab(0.025, P.yellow, { { 0.06, 0.08 }, { -0.02, 0.19 }, { 0.03, 0.19 }, { -0.08, 0.33 }, { -0.05, 0.23 }, { -0.1, 0.23 }, { -0.03, 0.08 } }),
} }

guns.rail_rifle = { muzzle = 0.98, shape = {
  shell(-0.16, 0.36, 0.06, 0.085, P.neonViolet), G.pipe(0.3, 0.9, 0.016, P.neonViolet, { glow = 1, segments = 4 }),
  G.block(0.3, 0.98, 0.055, 0.025, 0.05, P.slate), G.block(0.3, 0.98, -0.025, -0.055, 0.05, P.slate),
  G.scope(-0.08, 0.24, 0.12, P.neonViolet), G.grip(0.02, P.slate), G.stock(-0.16, P.purple),
} }

guns.pulse_smg = { muzzle = 0.44, shape = {
  shell(-0.24, 0.34, 0.085, 0.1, P.neonBlue), G.pipe(0.34, 0.44, 0.03, P.slate), G.coil(0.42, 0.042, P.neonBlue),
  G.block(-0.12, 0.2, 0.125, 0.08, 0.06, P.sky), G.grip(0.06, P.slate), G.block(0.22, 0.28, -0.05, -0.2, 0.05, P.slate),
} }

guns.heavy_machine_gun = { muzzle = 0.84, shape = {
  shell(-0.22, 0.34, 0.09, 0.13, P.neonBlue, P.slate), G.pipe(0.34, 0.7, 0.052, P.white), G.pipe(0.7, 0.84, 0.026, P.iron),
  coils(0.42, 3, 0.1, 0.058, P.neonBlue), S.cylinder { 0.13, 0.15, axis = "x", at = { 0, -0.18, 0.18 }, color = P.yellow, segments = 8 },
  { mirror = true, S.limb { { 0.02, -0.04, 0.64 }, { 0.11, -0.26, 0.7 }, radius = 0.013, segments = 4, color = P.iron } },
  G.grip(-0.06, P.charcoal), G.stock(-0.2, P.white),
} }

guns.energy_cannon = { muzzle = 0.74, shape = {
  shell(-0.26, 0.24, 0.11, 0.18, P.yellow), G.pipe(0.24, 0.5, 0.07, P.charcoal), coils(0.3, 3, 0.08, 0.1, P.yellow),
  S.sphere { 0.06, at = { 0, 0, 0.58 }, color = P.yellow, glow = 1, segments = 6, rings = 4 },
  S.around(3, G.slab(0.035, P.white, { { 0.42, 0.09 }, { 0.56, 0.18 }, { 0.78, 0.07 }, { 0.57, 0.12 } }), "z"), G.grip(0, P.charcoal),
} }

return guns
