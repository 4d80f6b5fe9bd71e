-- A room on the ninth floor, seen from -Z, with its window in the wall at +X, and the lawn far below it.

local S, P, lettering = require "lib/shapes", require "lib/palette", require "lib/lettering"

local STOREY, GROUND, WALL = 3.4, -27.2, P.lighter(P.mint, 0.45)

local function slab(from, to, color) return S.box { from = from, to = to, color = color } end

local room = {
  S.grid { from = { -3.6, -5 }, to = { 3, 2 }, cells = 10, paint = function(x, _, z)
    return (math.floor((x + 3.6) / 0.66) + math.floor((z + 5) / 0.7)) % 2 == 0 and P.cream or P.sky
  end },
  slab({ -3.7, 0, 2 }, { 3.15, 3.3, 2.1 }, WALL), slab({ -3.7, 0, -5.1 }, { 3.15, 3.3, -5 }, WALL), slab({ -3.7, 0, -5 }, { -3.6, 3.3, 2 }, WALL),
  slab({ -3.7, 3.3, -5.1 }, { 3.15, 3.4, 2.1 }, P.white), slab({ -3.6, 0, 1.97 }, { 3, 0.9, 2 }, P.teal),
  slab({ 3, 0, -5 }, { 3.15, 0.9, 2 }, P.teal), slab({ 3, 2.9, -5 }, { 3.15, 3.3, 2 }, WALL),
  slab({ 3, 0.9, -5 }, { 3.15, 2.9, -1.1 }, WALL), slab({ 3, 0.9, 1.4 }, { 3.15, 2.9, 2 }, WALL), slab({ 2.85, 0.88, -1.2 }, { 3.25, 0.96, 1.5 }, P.white),
  each({ -1.5, 1.35 }, function(z)
    return each(4, function(i) return S.cylinder { 0.07, 2.2, base = { 2.92, 0.85, z + 0.11 * i }, color = P.butter, vary = 0.05, segments = 6 } end)
  end),
  lettering { "WARD NINE", height = 0.16, at = { 0, 2.75, 1.98 }, rotation = { 0, 180, 0 }, color = P.teal },
  each(8, function(i)
    local x = 0.42 * (i - 4.5)
    return { at = { x, 2.18 + 0.05 * x * x, 1.95 }, rotation = { 0, 180, 0 }, i ~= 4 and {
      S.polygon { { -0.19, 0.15 }, { 0.19, 0.15 }, { 0, -0.32 }, color = ({ P.coral, P.yellow, P.blue })[i % 3 + 1], twoSided = true },
      lettering { ("GET WELL"):sub(i, i), height = 0.13, at = { 0, 0.02, 0.01 }, color = P.white } } }
  end),
}

local bed = {
  S.box { { 1.15, 0.22, 2.3 }, base = { 0, 0.5, 0.7 }, bevel = 0.06, color = P.white },
  S.box { { 1.1, 0.16, 1.15 }, at = { 0, 0.8, 1.28 }, rotation = { -24, 0, 0 }, bevel = 0.06, color = P.white },
  S.ellipsoid { { 0.42, 0.09, 0.26 }, at = { 0, 1.02, 1.55 }, rotation = { -24, 0, 0 }, color = P.cream },
  S.box { { 1.22, 0.52, 1.2 }, base = { 0, 0.5, 0.12 }, bevel = 0.18, segments = 3, color = P.blue },
  S.box { { 1.24, 0.5, 0.22 }, base = { 0, 0.54, 0.6 }, bevel = 0.1, segments = 2, color = P.white },
  each({ { -0.52, 1.05 }, { 1.9, 1.45 } }, function(e)
    return S.tube { { -0.58, 0, e[1] }, { -0.58, e[2] - 0.1, e[1] }, { -0.48, e[2], e[1] }, { 0.48, e[2], e[1] }, { 0.58, e[2] - 0.1, e[1] }, { 0.58, 0, e[1] },
      radius = 0.03, color = P.steel, gloss = 0.7 }
  end),
  S.box { { 0.26, 0.34, 0.02 }, at = { 0.2, 0.84, -0.56 }, rotation = { 0, 0, 5 }, color = P.tan },
}

local monitor = {
  at = { 1.15, 0, 1.6 },
  S.cylinder { 0.03, 1.3, base = { 0, 0, 0 }, color = P.steel }, S.cylinder { 0.25, 0.05, base = { 0, 0, 0 }, color = P.steel },
  S.box { { 0.66, 0.48, 0.26 }, at = { 0, 1.5, 0 }, bevel = 0.04, color = P.stone }, S.box { { 0.56, 0.38, 0.02 }, at = { 0, 1.5, -0.13 }, color = P.black },
  -- Its trace has antlers.
  { at = { 0, 1.42, -0.145 }, color = P.neonGreen, glow = 1, mirror = true, segments = 4,
    each({ { -0.26, 0, -0.06, 0 }, { -0.06, 0, -0.1, 0.12 }, { -0.1, 0.12, -0.17, 0.22 }, { -0.1, 0.12, -0.07, 0.22 }, { -0.08, 0.06, -0.17, 0.11 }, { -0.06, 0, 0, -0.07 } },
      function(l) return S.limb { { l[1], l[2], 0 }, { l[3], l[4], 0 }, radius = 0.006 } end) },
}

local cabinet = { S.box { { 1.7, 0.85, 0.55 }, base = { -2.55, 0, 1.68 }, bevel = 0.03, color = P.wood },
  S.row(2, { 0.8, 0, 0 }, S.sphere { 0.035, at = { -2.55, 0.6, 1.39 }, color = P.gold }) }

local outside = {
  slab({ -14, GROUND, -11 }, { 3.15, -0.02, 11 }, P.white), slab({ -14, 3.4, -11 }, { 3.15, 7, 11 }, P.white),
  slab({ -14, 0, -11 }, { 3.15, 3.4, -5.1 }, P.white), slab({ -14, 0, 2.1 }, { 3.15, 3.4, 11 }, P.white),
  each(10, function(floor)
    local y = GROUND + STOREY * (floor - 1)
    return { slab({ 3.1, y, -11.05 }, { 3.2, y + 0.85, 11.05 }, P.mint), each(5, function(i)
      local z = 4.2 * (i - 3)
      if floor ~= 9 or i ~= 3 then return S.box { { 0.1, 1.9, 2.5 }, at = { 3.15, y + 1.9, z }, color = P.glass, gloss = 0.7 } end
    end) }
  end),
  S.disc { 900, at = { 0, GROUND, 0 }, facing = "up", color = P.grass }, slab({ 3, GROUND, -60 }, { 7, GROUND + 0.02, 60 }, P.stone),
}

local function toy(path, x, scale)
  return prefab(path) { at = { x, 0.85, 1.62 }, rotation = { 0, 165, 0 }, scale = scale }
end

local TOWN = { "clock_tower", "hotel", "skyscraper_blue", "apartments_peach", "round_tower", "office_coral", "big_wheel", "skyscraper_sand" }

return { GROUND = GROUND, set = object "Ward" {
  Lighting { sunBearing = 125, sunHeight = 35, sunIntensity = 0.55, ambientSky = "#CCCCDC", ambientGround = "#D0C4BC" },
  object "Shell" { Model { { room, outside }, castShadows = false } },
  object "Furniture" { Model { { bed, monitor, cabinet } } },
  object "Toys" {
    toy("prefabs/enemies/figures/sheep", -3.1, 0.3), toy("prefabs/enemies/figures/rabbit", -2.7, 0.26),
    object "Dog" { at = { -2.35, 0.85, 1.62 }, rotation = { 0, 165, 0 }, scale = 0.5, Model { "models/animals/dog" } },
    object "Robot" { at = { -1.95, 0.85, 1.68 }, rotation = { 0, 170, 0 }, scale = 0.21, Model { require("scenes/duel/cast").KING } },
  },
  object "Town" {
    each(TOWN, function(name, i) return prefab("prefabs/city/buildings/" .. name) { at = { 75 + 22 * (i % 3), GROUND, 27 * i - 185 }, rotation = { 0, -90, 0 } } end),
    each({ -14, -10, 6, 10 }, function(z, i) return prefab(i % 2 == 0 and "prefabs/city/props/tree" or "prefabs/city/props/tree_blossom") { at = { 8, GROUND, z } } end),
  },
} }
