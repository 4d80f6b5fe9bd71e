-- Tops. Each is { make = a function of a build, sleeve = how far down the arm it reaches }.

local S, P = require "lib/shapes", require "lib/palette"

local PAD, HEM, COLLAR = 0.02, 0.765, 1.24
local SHORT, LONG = 0.36, 0.96

local function stripes(from, to, count, first, second)
  return each(count, function(i) return { from + (to - from) * (i - 1) / count, i % 2 == 1 and first or second } end)
end

-- `details` are left off in crowds; `front` shows even there.
local function top(o)
  local function make(b)
    local sleeves = o.sleeves or o[1]
    return {
      b:trunk { HEM, COLLAR, pad = PAD, caps = "flat", color = o[1], bands = o.bands },
      o.sleeve and b:arms { 0, o.sleeve, pad = 0.013, flare = o.flare, color = sleeves,
        bands = o.armBands or b.fine and { { o.sleeve - 0.07, o.trim or P.darker(sleeves, 0.15) } } } or false,
      b.fine and S.torus { 0.07, 0.017, at = { 0, 1.238, 0 }, bone = "Chest", color = o.trim or P.darker(o[1], 0.15), sides = 6 },
      o.front and o.front(b) or false, b.fine and o.details and o.details(b) or false,
    }
  end
  return { make = make, sleeve = o.sleeve or 0, color = o[1] }
end

local function down_the_front(b, color, bottom, top_width, bottom_width, lift)
  local heights = each({ 1.225, 1.2, 1.15, 1.05, 0.96, 0.88, 0.78 }, function(y) return y > bottom and y or nil end)
  return b:strip(PAD + (lift or 0), color, each(with(heights, { bottom }), function(y)
    return { 0, y, top_width + (bottom_width - top_width) * (1.225 - y) / (1.225 - bottom) }
  end))
end

local function buttons(b, color)
  return each(4, function(i) return b:pin(0, 0.72 + 0.105 * i, PAD + 0.003, S.sphere { 0.012, color = color, segments = 6 }) end)
end

local function collar(b, color)
  return { mirror = true, b:pin(0.042, 1.208, PAD + 0.006, S.ellipsoid { { 0.046, 0.028, 0.012 }, rotation = { -38, 18, 24 }, color = color, segments = 8 }) }
end

local function tie(b, color) return down_the_front(b, color, 0.94, 0.012, 0.028, 0.008) end

local function star(b, color, size)
  local points = each(10, function(i)
    local radius = i % 2 == 0 and size or size * 0.45
    return { radius * math.sin(math.pi * i / 5), radius * math.cos(math.pi * i / 5) }
  end)
  return b:pin(0, 1.03, PAD - 0.004, S.extrude(with(points, { depth = 0.024, color = color })))
end

local function spots(b, colors, size)
  return each(34, function(i)
    local y, x, facing = 0.79 + 0.0105 * i, 0.25 * (i * 0.382 % 1 - 0.5), i % 2 == 0 and -1 or 1
    return S.ellipsoid { { size, 0.006, size }, at = b:front(x, y, PAD, facing), rotation = { 0, facing * x * 260, 0 }, segments = 10, rings = 2, axis = "z",
      color = colors[i % #colors + 1], part = "trunk", bone = y > 0.97 and "Chest" or "Spine" }
  end)
end

return {
  tee = top { P.blue, sleeve = SHORT, trim = P.white, front = function(b) return star(b, P.yellow, 0.07) end },
  sailor = top { P.white, sleeve = LONG, trim = P.navy, bands = stripes(HEM, 1.2, 8, P.navy, P.white), armBands = stripes(0.1, LONG, 6, P.navy, P.white) },
  blouse = top { P.pink, sleeve = 0.3, flare = 0.2, trim = P.white, details = function(b) return { collar(b, P.white), buttons(b, P.white) } end },
  office = top { P.white, sleeve = LONG, front = function(b) return tie(b, P.red) end, details = function(b) return collar(b, P.sky) end },
  vest = top { P.lime, trim = P.green, bands = { { 1, P.white }, { 1.05, P.lime } } },
  holiday = top { P.teal, sleeve = SHORT, details = function(b) return { spots(b, { P.yellow, P.coral, P.white }, 0.022), collar(b, P.coral) } end },
  hoodie = top { P.orange, sleeve = LONG, details = function(b)
    return { S.ellipsoid { { 0.15, 0.085, 0.095 }, at = { 0, 1.21, -0.115 }, bone = "Chest", part = "trunk", color = P.terracotta },
      b:strip(PAD, P.terracotta, { { 0, 0.81, 0.075 }, { 0, 0.9, 0.055 } }),
      { mirror = true, b:strip(PAD + 0.004, P.white, { { 0.035, 1.21, 0.005 }, { 0.038, 1.15, 0.005 }, { 0.04, 1.07, 0.005 } }) } }
  end },
  suit = top { P.navy, sleeve = LONG, trim = P.white, front = function(b) return { down_the_front(b, P.white, 0.93, 0.06, 0.012), tie(b, P.gold) } end },
  jumper = top { P.green, sleeve = LONG, trim = P.cream, bands = { { HEM, P.cream }, { 0.8, P.green }, { 0.98, P.cream }, { 1.02, P.red }, { 1.07, P.cream }, { 1.11, P.green } } },
  jacket = top { P.red, sleeve = LONG, sleeves = P.cream, trim = P.navy, bands = { { HEM, P.navy }, { 0.8, P.red } },
    details = function(b) return buttons(b, P.cream) end },
  gown = top { P.mint, sleeve = 0.3, details = function(b) return spots(b, { P.teal }, 0.01) end },
  spacesuit = top { P.white, sleeve = LONG, trim = P.orange, details = function(b)
    return { S.torus { 0.115, 0.028, at = { 0, 1.235, 0 }, bone = "Chest", color = P.steel, gloss = 0.8 },
      b:pin(0, 1.02, PAD, { S.box { { 0.16, 0.11, 0.05 }, bevel = 0.012, color = P.slate },
        each({ P.red, P.yellow, P.neonGreen }, function(color, i) return S.sphere { 0.015, at = { 0.045 * (i - 2), 0, 0.025 }, color = color, glow = 0.7, segments = 6 } end) }) }
  end },
  raincoat = top { P.yellow, sleeve = LONG, flare = 0.01, details = function(b) return { buttons(b, P.brown), collar(b, P.gold) } end },
  dotty = top { P.purple, sleeve = SHORT, trim = P.white, details = function(b) return spots(b, { P.white }, 0.016) end },
  hero = top { P.blue, sleeve = LONG, trim = P.red, front = function(b) return star(b, P.red, 0.09) end, details = function(b)
    return S.loft { { { 0, 1.22, -0.09 }, { 0.12, 0.012 } }, { { 0, 1.08, -0.17 }, { 0.2, 0.012 } }, { { 0, 0.55, -0.26 }, { 0.28, 0.012 } },
      color = P.red, bone = "Chest", part = "trunk", caps = "flat" }
  end },
}
