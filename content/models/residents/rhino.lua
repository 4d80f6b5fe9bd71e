-- A rhino five metres long, in two halves that meet at z = 0. It glows all over, in the colour of its generation.

local S, P = require "lib/shapes", require "lib/palette"

local HIDE, PLATE = "#A3A6B4", "#8B8FA0"
local MIDDLE, GIRTH = { 0, 1.45, 0 }, { 0.92, 0.9 }

local function leg(z)
  return {
    mirror = true, at = { 0.56, 0, z },
    S.loft { { { -0.1, 1.75, 0 }, 0.25 }, { { 0, 1.3, 0 }, 0.42 }, { { 0, 0.6, 0 }, 0.3 }, { { 0, 0, 0 }, 0.34 }, caps = "flat", along = { 0, -1, 0 } },
    each(3, function(i)
      return S.ellipsoid { { 0.1, 0.11, 0.08 }, at = { 0.19 * (i - 2), 0.08, i == 2 and 0.31 or 0.25 }, segments = 5, rings = 3, color = P.bone }
    end),
  }
end

-- The trunk of one half, whose cut face looks like a ham.
local function trunk(side, rows)
  local function ring(radius, depth, color)
    return S.disc { radius, at = { 0, MIDDLE[2], -side * depth }, facing = side > 0 and "back" or "front", segments = 12, color = color, glow = 0 }
  end
  return {
    S.loft(with({ { MIDDLE, GIRTH }, segments = 12, caps = "flat", along = { 0, 0, side } }, rows)),
    ring(0.82, 0.01, P.cream), ring(0.72, 0.02, P.pink),
    S.torus { 0.88, 0.08, axis = "z", at = { 0, MIDDLE[2], side * 0.62 }, scale = { 1.07, 1.07, 1 }, sides = 5, color = PLATE },
  }
end

local function horn(from, bend, tip, radius)
  return S.loft { { from, radius }, { bend, radius * 0.6 }, { tip, 0.015 }, steps = 2, color = P.bone, gloss = 0.3 }
end

local head = {
  S.loft { { { 0, 1.6, 1.3 }, { 0.55, 0.64 } }, { { 0, 1.42, 1.9 }, { 0.46, 0.52 } }, { { 0, 1.15, 2.5 }, { 0.36, 0.36 } }, square = 0.3, segments = 10 },
  horn({ 0, 1.35, 2.55 }, { 0, 1.95, 2.78 }, { 0, 2.5, 2.7 }, 0.22),
  horn({ 0, 1.7, 2.1 }, { 0, 1.98, 2.17 }, { 0, 2.2, 2.14 }, 0.15),
  S.box { { 0.6, 0.03, 0.42 }, at = { 0, 0.99, 2.6 }, color = P.charcoal },
  { mirror = true,
    S.sphere { 0.11, at = { 0.4, 1.55, 2.05 }, segments = 7, color = P.white, glow = 0 },
    S.sphere { 0.06, at = { 0.47, 1.55, 2.1 }, segments = 6, color = P.black, gloss = 1 },
    S.sphere { 0.055, at = { 0.17, 1.17, 2.8 }, segments = 5, color = P.charcoal },
    { at = { 0.36, 2.05, 1.5 }, rotation = { 0, 0, -25 },
      S.ellipsoid { { 0.15, 0.3, 0.09 }, at = { 0, 0.2, 0 }, segments = 7 },
      S.ellipsoid { { 0.09, 0.2, 0.05 }, at = { 0, 0.22, 0.06 }, segments = 6, color = P.pink } } },
}

local heart = each(16, function(i)
  local t = i * math.pi / 8
  return { 0.5 * math.sin(t) ^ 3, (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 32 }
end)

return {
  front = { color = HIDE, glow = 0.7, head, leg(0.85),
    trunk(1, { { { 0, 1.5, 0.8 }, { 0.92, 0.95 } }, { { 0, 1.55, 1.2 }, { 0.76, 0.82 } }, { { 0, 1.6, 1.45 }, { 0.45, 0.5 } } }) },
  back = { color = HIDE, glow = 0.7, leg(-1.05),
    trunk(-1, { { { 0, 1.48, -0.95 }, { 0.93, 0.92 } }, { { 0, 1.46, -1.5 }, { 0.72, 0.74 } }, { { 0, 1.45, -1.78 }, { 0.25, 0.3 } } }),
    S.tube { { 0, 1.8, -1.6 }, { 0, 1.55, -1.92 }, { 0, 1, -1.98 }, radius = 0.06, segments = 5 },
    S.ellipsoid { { 0.1, 0.18, 0.1 }, at = { 0, 0.92, -1.98 }, segments = 5, color = P.charcoal } },
  heart = { S.extrude(with(heart, { depth = 0.25, bevel = 0.05, color = P.red, gloss = 0.8, glow = 0.3 })) },
}
