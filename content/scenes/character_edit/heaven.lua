-- The hereafter's front desk, seen from +Z: the clerk in the middle, and the last body in stock at -X.

local S, P, lettering = require "lib/shapes", require "lib/palette", require "lib/lettering"
local figure = require "lib/people/figure"

local rand = random(7)

local function cloud(x, y, z, size)
  return S.ellipsoid { { size, size * 0.55, size }, at = { x, y, z }, color = P.white, fade = P.lilac, glow = 0.35, segments = 14 }
end

local clouds = {
  S.disc { 60, facing = "up", color = "#F3ECFA", glow = 0.3 },
  each(70, function(i)
    local angle, distance = rand(0, 2 * math.pi), 6.5 + i * 0.35
    return cloud(distance * math.sin(angle), 0, distance * math.cos(angle) - 1, math.cos(angle) > 0.3 and 0.6 or rand(0.9, 1.2 + distance / 9))
  end),
  each(16, function(i) return cloud(0.62 * i - 5.2, -0.05, -2.2 + rand(-0.5, 0.3), rand(0.5, 0.8)) end),
}

local gate = {
  at = { 0, 0, -3.4 }, color = P.gold, gloss = 0.8,
  { mirror = true, S.cylinder { 0.28, 3.3, base = { 1.9, 0, 0 }, color = P.white }, S.sphere { 0.34, at = { 1.9, 3.55, 0 } } },
  each(13, function(i)
    local x = 0.25 * (i - 7)
    local top = 2.4 + 0.9 * math.cos(x)
    return { S.cylinder { 0.035, top, base = { x, 0, 0 }, segments = 6 }, S.cone { 0.08, 0.2, base = { x, top, 0 }, segments = 4 } }
  end),
  S.row(2, { 0, 1.3, 0 }, S.box { { 3.4, 0.07, 0.07 }, at = { 0, 1.6, 0 } }),
}

local desk = {
  S.box { { 1.7, 0.85, 0.6 }, base = { 0, 0, 0 }, bevel = 0.04, color = P.sky },
  S.box { { 1.9, 0.07, 0.75 }, base = { 0, 0.85, 0 }, bevel = 0.025, color = P.white },
  lettering { "ARRIVALS", height = 0.16, at = { 0, 0.5, 0.31 }, color = P.navy },
  each(7, function(i) return S.box { { 0.28, 0.05, 0.36 }, base = { -0.65, 0.87 + 0.05 * i, 0 }, rotation = { 0, rand(-14, 14), 0 }, color = P.cream, vary = 0.06 } end),
  S.dome { 0.08, at = { 0.62, 0.92, 0.12 }, color = P.gold, gloss = 1 },
}

local plinth = {
  S.cylinder { 0.95, 0.3, base = { 0, 0, 0 }, bevel = 0.04, color = P.gold, gloss = 0.6, segments = 24 },
  { at = { -0.55, 0.42, 0.95 }, rotation = { -12, 12, 6 }, S.box { { 0.8, 0.36, 0.03 }, bevel = 0.01, color = P.red },
    lettering { "USED", height = 0.17, at = { 0, 0, 0.02 }, color = P.white } },
}

local wings = { mirror = true, bone = "Chest", color = P.white, glow = 0.3, each(4, function(i)
  return S.limb { { 0.06, 1.08, -0.16 }, { 0.72 - 0.07 * i, 1.72 - 0.19 * i, -0.26 }, radius = { 0.03, 0.06 }, tip = { 0.02, 0.085 } }
end) }

local clerk = figure {
  sex = "male", fine = true, hair = "thinning", beard = "handlebar", accessory = "glasses", hairColor = P.white,
  shirt = "suit", pants = "whites", shoes = "brogues", wings, { at = { 0, 1.84, 0 }, bone = "Head", require "models/character_edit/halo" },
}

return object "Heaven" {
  active = false,
  Lighting { sunBearing = 20, sunHeight = 42, sunIntensity = 0.6, skyTop = "#6FB4F5", horizon = "#FFE9D2", clouds = 0, hazeStart = 10, hazeEnd = 60,
    ambientSky = "#B4B4D2", ambientGround = "#BCB0C4" },
  object "Clouds" { Model { clouds, castShadows = false } },
  object "Gate" { Model { gate } },
  object "Desk" { Model { desk } },
  object "Clerk" { at = { 0, 0.1, -0.62 }, rotation = { 0, 14, 0 }, Model { clerk } },
  object "Stock" {
    at = { -2.5, 0, 0.2 }, Model { plinth },
    prefab "prefabs/creature/deer_figure" { name = "Deer", at = { 0, 0.3, 0 }, rotation = { 0, 80, 0 } },
  },
}
