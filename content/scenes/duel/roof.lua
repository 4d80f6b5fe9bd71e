-- The top of the future's tallest tower, seen from -Z: a ring, the throne behind it, and the stairs at -X.

local S, P, lettering = require "lib/shapes", require "lib/palette", require "lib/lettering"
local deer = require "models/creature/deer_pieces"

local RADIUS, DECK = 11, "#4A4670"
local NEON = { P.neonPink, P.neonBlue, P.neonViolet, P.lamp }
local rand = random(12)

local function hoop(radius, y, color, thickness)
  return S.torus { radius, thickness or 0.05, at = { 0, y, 0 }, color = color, glow = 1, segments = 48, sides = 4 }
end

local deck = {
  S.cylinder { RADIUS, 120, at = { 0, -60.02, 0 }, color = DECK, segments = 48, smooth = false },
  S.cylinder { 4.2, 0.02, at = { 0, -0.01, 0 }, color = "#625C92", segments = 48 },
  hoop(4.2, 0, P.neonPink), hoop(3.8, -0.01, P.neonBlue, 0.03), hoop(RADIUS - 0.1, 0.9, P.neonBlue), hoop(RADIUS, -0.3, P.neonPink, 0.12),
  each(9, function(floor) return S.around(20, S.box { { 2.2, 1.2, 0.3 }, at = { 0, 0.6 - 2.8 * floor, RADIUS - 0.1 }, color = NEON[floor % 2 + 3], glow = 1, vary = 0.15 }, "y") end),
  S.around(36, S.box { { 0.1, 0.9, 0.1 }, base = { 0, 0, RADIUS - 0.1 }, color = P.steel }, "y"),
  S.around(16, S.box { { 0.06, 0.02, 6.4 }, at = { 0, -0.02, 7.6 }, color = P.charcoal }, "y"),
  S.box { { 1.5, 0.02, 2.4 }, at = { 0, 0, 5.45 }, color = P.darkRed },
}

local throne = {
  at = { 0, 0, 8 }, color = P.steel, gloss = 0.8,
  S.box { { 4, 0.25, 3.4 }, base = { 0, 0, 0 }, bevel = 0.04, color = P.slate }, S.box { { 3.2, 0.5, 2.8 }, base = { 0, 0, 0 }, bevel = 0.04, color = P.slate },
  S.box { { 1.3, 0.5, 0.8 }, base = { 0, 0.5, 0.1 }, bevel = 0.06, color = P.darkRed, gloss = 0 },
  S.box { { 1.7, 2.9, 0.25 }, base = { 0, 0.5, 0.75 }, taper = { 0.7, 1 }, bevel = 0.06 },
  S.box { { 1.3, 2.2, 0.1 }, base = { 0, 1, 0.6 }, taper = { 0.7, 1 }, bevel = 0.04, color = P.darkRed, gloss = 0 },
  { mirror = true, S.box { { 0.24, 0.85, 0.9 }, base = { 0.78, 0.5, 0.2 }, bevel = 0.05 } },
  { at = { 0, 2.9, 0.8 }, scale = 3.2, require "models/creature/rack"({ color = P.gold, glow = 0.7 }, function() end) },
}

local stairs = {
  at = { -8.9, 0, 0 }, rotation = { 0, 90, 0 },
  S.box { { 3, 3.9, 2 }, base = { 0, 0, 0 }, bevel = 0.08, color = P.slate },
  S.box { { 1.7, 3, 0.06 }, base = { 0, 0, 1 }, color = P.lamp, glow = 0.9 },
  lettering { "NO DEER", height = 0.3, at = { 0, 3.4, 1.02 }, color = P.neonPink, glow = 1 },
}

local skyline = each(90, function(i)
  local angle, distance = i * 2.4, 45 + 1.7 * i
  local width, top, color = rand(8, 15), rand(-22, 2) + distance * rand(0, 0.13), NEON[i % #NEON + 1]
  return {
    at = { distance * math.sin(angle), top, distance * math.cos(angle) }, rotation = { 0, rand(0, 90), 0 },
    S.box { { width, 140, width }, at = { 0, -70, 0 }, color = P.mix(P.navy, P.purple, rand(0, 0.6)) },
    S.box { { width * 0.6, 3, width * 0.6 }, base = { 0, 0, 0 }, taper = { 0.6, 0.6 }, color = P.navy },
    i % 3 == 0 and S.box { { 0.3, 11, 0.3 }, base = { 0, 0, 0 }, color = color, glow = 1 },
    each(7, function(floor)
      local lit = floor % 2 == 0 and { width + 0.2, 0.7, width * 0.7 } or { width * 0.7, 0.7, width + 0.2 }
      return S.box { floor == 1 and { width + 0.3, 0.5, width + 0.3 } or lit, at = { 0, 1.6 - 2.2 * floor, 0 }, color = color, glow = 1 }
    end),
  }
end)

local BUST = { bones = { { name = "Head" }, { name = "Jaw" }, { name = "LeftEar" }, { name = "RightEar" } },
  S.cone { 0.17, 0.36, top = 0.1, at = { 0, -0.16, 0 }, color = deer.COAT }, deer.head, require "models/creature/antlers" }
local PLINTH = { S.box { { 0.55, 1.1, 0.55 }, base = { 0, 0, 0 }, bevel = 0.04, color = P.charcoal },
  S.box { { 0.58, 0.06, 0.58 }, at = { 0, 0.95, 0 }, color = P.neonViolet, glow = 1 } }

-- One for each deer that has reigned. The last is for the one who reigns now.
local function memorial(number)
  local angle = number <= 6 and -76 + 9.5 * number or 19 + 9.5 * (number - 7)
  return object("Memorial " .. number) {
    at = { 9 * math.sin(math.rad(angle)), 0, 9 * math.cos(math.rad(angle)) }, rotation = { 0, angle + 180, 0 }, Model { PLINTH },
    object "Bust" { active = number < 12, at = { 0, 1.44, 0 }, Model { BUST, tint = "#B4C4FF" } },
  }
end

return object "Roof" {
  object "Sky" { Lighting {
    sunBearing = 205, sunHeight = 38, sunColor = "#FFE6E0", sunIntensity = 0.62, ambientSky = "#B0AEDC", ambientGround = "#B090B4",
    skyTop = "#161450", horizon = "#C4588E", cloudColor = "#6A4494", clouds = 0.3, stars = 0.8, night = 1, hazeStart = 20, hazeEnd = 420,
  } },
  object "Deck" { Model { deck, castShadows = false }, BoxCollider { size = { 16, 1, 16 }, center = { 0, -0.5, 0 } } },
  object "Furniture" { Model { { throne, stairs } } },
  object "Skyline" { Model { skyline, castShadows = false } },
  each(12, memorial),
}
