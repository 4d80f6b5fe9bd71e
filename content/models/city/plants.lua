-- Designs of trees and other things that grow or lie about.

local S, P = require "lib/shapes", require "lib/palette"

local plants = {}

local TREE_SEEN = 600

local function foliage(radius, at, color, segments)
  return S.ellipsoid {
    radius, at = at, segments = segments or 6, rings = segments and 4 or 3, smooth = false, lumpy = 0.13, vary = 0.04,
    color = P.lighter(color, 0.12), fade = P.darker(color, 0.12),
  }
end

local function trunk(radius, height)
  return S.cylinder { radius, height + 0.6, top = radius * 0.6, base = { 0, -0.6, 0 }, segments = 5, color = P.brown }
end

-- leaves
function plants.tree(o)
  return {
    name = "Tree", seen = TREE_SEEN, solids = { trunk(0.3, 3.2), foliage({ 2, 1.8, 2 }, { 0, 4.5, 0 }, o.leaves, 7) },
    foliage(1.3, { 1.3, 3.5, 0.5 }, o.leaves), foliage(1.2, { -1.2, 3.7, -0.6 }, P.darker(o.leaves, 0.06)),
    foliage(1.1, { -0.3, 3.5, 1.3 }, P.lighter(o.leaves, 0.08)),
    far = { foliage({ 2.4, 2.1, 2.4 }, { 0, 4.3, 0 }, o.leaves), S.cone { 0.35, 6, base = { 0, -0.6, 0 }, segments = 3, color = P.brown } },
  }
end

function plants.pine()
  return {
    name = "Pine", seen = TREE_SEEN, solids = { trunk(0.32, 2) }, bounds = { S.cone { 2, 6.4, base = { 0, 1.6, 0 }, segments = 6 } },
    S.lathe { { 2.4, 1.6 }, { 1, 4 }, { 1.7, 3.8 }, { 0, 8 }, segments = 6, smooth = false, vary = 0.05, color = P.green, fade = P.pine },
    far = S.cone { 2.5, 8, base = { 0, 0, 0 }, segments = 5, open = true, smooth = false, color = P.green, fade = P.pine },
  }
end

function plants.palm()
  local frond = S.faces {
    points = { { 0, 0, 0 }, { -0.6, 0.45, 1.5 }, { 0, 0.8, 1.5 }, { 0.6, 0.45, 1.5 }, { 0, -0.7, 3.3 } },
    faces = { { 1, 2, 3 }, { 1, 3, 4 }, { 2, 5, 3 }, { 3, 5, 4 } }, twoSided = true, color = P.leaf, vary = 0.08,
  }
  return {
    name = "Palm", seen = TREE_SEEN, slender = true,
    solids = { S.tube { { 0, -0.5, 0 }, { 0.15, 3, 0 }, { 0.8, 6.4, 0 }, radius = 0.3, tip = 0.17, segments = 5, caps = "flat", color = P.tan, fade = P.wood } },
    { at = { 0.8, 6.4, 0 }, S.around(7, frond), S.sphere { 0.38, at = { 0, -0.2, 0 }, segments = 5, rings = 3, color = P.brown } },
  }
end

function plants.bush()
  return { name = "Bush", seen = 110, solids = { foliage({ 1, 0.8, 1 }, { 0, 0.5, 0 }, P.leaf, 7) }, foliage(0.6, { 0.8, 0.3, 0.3 }, P.lime) }
end

function plants.hedge()
  return { name = "Hedge", seen = 110, solids = { S.box { { 4, 1.3, 0.9 }, base = { 0, -0.2, 0 }, bevel = 0.2, color = P.leaf, fade = P.pine } } }
end

function plants.planter()
  local colors = { P.red, P.yellow, P.pink, P.white }
  return {
    name = "Planter", solids = { S.box { { 1.9, 0.5, 0.8 }, base = { 0, 0, 0 }, color = P.terracotta } },
    S.box { { 1.75, 0.25, 0.68 }, base = { 0, 0.5, 0 }, taper = 0.8, color = P.leaf },
    each(6, function(i)
      return S.sphere { 0.15, at = { i * 0.28 - 0.98, 0.82, i % 2 * 0.3 - 0.15 }, segments = 4, rings = 2, color = colors[i % 4 + 1] }
    end),
  }
end

-- A patch to walk through.
function plants.flowers()
  local rand = random(3)
  return {
    name = "Flowers", seen = 55, material = "materials/flowers",
    each(9, function(i)
      return {
        at = { rand(-1.2, 1.2), 0, rand(-1.2, 1.2) }, scale = rand(0.8, 1.3), rotation = { 0, 40 * i, 0 },
        S.cone { 0.07, 0.34, base = { 0, 0, 0 }, segments = 3, open = true, color = P.leaf },
        S.sphere { { 0.11, 0.07, 0.11 }, at = { 0, 0.3, 0 }, segments = 4, rings = 2, color = rand { P.white, P.yellow, P.coral } },
      }
    end),
  }
end

function plants.rock()
  return {
    name = "Rock", seen = TREE_SEEN,
    solids = { S.ellipsoid { { 1.6, 1.2, 1.3 }, at = { 0, 0.3, 0 }, segments = 6, rings = 4, smooth = false, lumpy = 0.22, color = P.concrete, fade = P.grey } },
  }
end

function plants.hay_bale()
  return {
    name = "HayBale", seen = 120, solids = { S.cylinder { 0.85, 1.4, axis = "x", at = { 0, 0.75, 0 }, segments = 8, color = P.yellow } },
    S.disc { 0.55, segments = 8, facing = "right", at = { 0.72, 0.75, 0 }, mirror = true, color = P.gold },
  }
end

return plants
