-- The crossing where it all began, torn out of its street, and the sky that it flies through.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"

local HALF = 17  -- metres from the middle of the crossing to each edge
local rand = random(7)

local function paint(x, z, width, depth, color) return S.quad { { width, depth }, at = { x, 0.02, z }, facing = "up", color = color or P.white } end

local traffic_light = {
  S.cylinder { 0.12, 5, base = { 0, 0, 0 }, color = P.iron, segments = 6 },
  S.box { { 0.7, 1.9, 0.6 }, at = { 0, 5.2, 0 }, bevel = 0.1, color = P.charcoal },
  each({ P.neonGreen, P.yellow, P.red }, function(color, i)
    return S.cylinder { 0.22, 0.7, axis = "z", at = { 0, 4 + 0.6 * i, 0 }, color = color, glow = 1, segments = 8 }
  end),
}

local crossing = {
  S.box { { 2 * HALF, 0.6, 2 * HALF }, at = { 0, -0.3, 0 }, color = P.asphalt },
  each(9, function(i) return paint(2.6 * (i - 5), 0, 1.4, 7) end),
  each({ -1, 1 }, function(side)
    return {
      paint(side * 6, side * 5.2, 11, 0.5), each(3, function(i) return paint(0, side * (3.8 + 3.8 * i), 0.3, 2.2, P.yellow) end),
      each(11, function(i) return paint(side * 14.9, 3.08 * (i - 6), 4, 2.95, i % 2 == 0 and P.concrete or P.stone) end),
      each({ -1, 1 }, function(far) return { at = { side * (HALF - 0.3), 0, far * 5 }, traffic_light } end),
    }
  end),
  -- A glowing rail shows where the road ends.
  S.around(4, { color = P.neonBlue, glow = 1, S.box { { 2 * HALF, 0.12, 0.12 }, at = { 0, 0.06, HALF } } }, "y"),
  S.box { { 2 * HALF - 0.4, 5, 2 * HALF - 0.4 }, at = { 0, -3.1, 0 }, rotation = { 180, 0, 0 }, taper = { 0.7, 0.7 }, color = P.brown },
  each(16, function()
    return S.cone { rand(3, 6), rand(8, 14), at = { rand(-9, 9), -7, rand(-9, 9) }, rotation = { 180, rand(0, 90), 0 },
      segments = 5, smooth = false, color = P.darkBrown, vary = 0.1 }
  end),
}

local function on_sphere(distance)
  local y, turn = rand(-1, 1), rand(0, 2 * math.pi)
  local ring = math.sqrt(1 - y * y)
  return vec(ring * math.sin(turn), y, ring * math.cos(turn)) * distance
end

local STAR_COLORS = { P.white, P.white, P.butter, P.sky, P.pink }
local stars = each(700, function() return S.sphere { rand(0.7, 2.2), at = on_sphere(800), color = rand(STAR_COLORS), segments = 4, rings = 2 } end)

local EARTH_RADIUS = 170
local earth = {
  at = { -260, -190, 250 }, glow = 0.35,
  S.sphere { EARTH_RADIUS, color = P.blue, segments = 40 },
  each(46, function(i)
    local size, cloud = rand(28, 58), i % 3 == 0
    return { rotation = { rand(0, 360), rand(0, 360), rand(0, 360) },
      S.sphere { size, at = { 0, EARTH_RADIUS - 0.82 * size, 0 }, scale = { cloud and 0.5 or 1.1, 1, 1.1 }, color = cloud and P.white or rand { P.grass, P.leaf, P.sand }, segments = 10 } }
  end),
}

local ringed = {
  at = { -330, 170, 520 }, rotation = { -20, 0, 22 }, glow = 0.4,
  S.sphere { 48, color = P.peach, belly = P.terracotta, segments = 20 },
  S.torus { 82, 13, scale = { 1, 0.06, 1 }, color = P.lilac, segments = 32, sides = 4 },
}
local moon = { at = { 240, 70, -420 }, glow = 0.4, S.sphere { 50, color = P.stone, segments = 14, lumpy = 1.5, smooth = false, vary = 0.06 } }

local sun = {
  S.sphere { 80, color = P.yellow, segments = 28 },
  S.around(14, S.cone { 15, 42, at = { 0, 108, 0 }, color = P.orange, segments = 4 }, "z"),
}

return { HALF = HALF, crossing = crossing, stars = stars, planets = { earth, ringed, moon }, sun = sun }
