-- A tailor's fitting room, seen from +Z, around a turntable at the origin.

local S, P = require "lib/shapes", require "lib/palette"

local WALL = -2.4

local room = {
  S.grid { from = { -9, WALL }, to = { 9, 6.6 }, cells = { 24, 12 },
    paint = function(x, _, z) return ((x + 9) // 0.75 + (z - WALL) // 0.75) % 2 == 0 and P.cream or P.peach end },
  each(36, function(i) return S.quad { { 0.5, 7 }, at = { 0.5 * i - 9.25, 3.5, WALL }, color = i % 2 == 0 and P.mint or "#C4EAD2" } end),
  S.box { { 18, 0.8, 0.06 }, base = { 0, 0, WALL }, color = P.teal },
  S.box { { 18, 0.07, 0.12 }, base = { 0, 0.8, WALL }, color = P.white },
}

local alcove = {
  at = { 0, 0, WALL + 0.08 },
  S.box { { 2.3, 3.2, 0.04 }, base = { 0, 0, 0 }, color = P.butter, fade = P.gold, glow = 0.25 },
  S.box { { 3.3, 0.3, 0.34 }, at = { 0, 3.05, 0.12 }, bevel = 0.06, color = P.darkRed },
  { mirror = true, each(4, function(i)
    local x = 0.85 + 0.16 * i
    return S.loft { { { x + 0.08, 0, 0.12 }, 0.09 }, { { 1.25 + 0.05 * i, 1.15, 0.12 }, 0.06 }, { { x - 0.03, 2, 0.12 }, 0.1 },
      { { x - 0.1, 3, 0.12 }, 0.11 }, steps = 3, color = P.red }
  end), S.torus { 0.14, 0.03, at = { 1.37, 1.15, 0.12 }, color = P.gold } },
}

local function hanging(color, index)
  return { at = { 0.24 * index - 0.72, 1.5, 0 }, rotation = { 0, 58, 0 }, color = color,
    S.extrude { { -0.06, 0 }, { 0.06, 0 }, { 0.34, -0.17 }, { 0.27, -0.3 }, { 0.18, -0.24 }, { 0.19, -0.68 }, { -0.19, -0.68 },
      { -0.18, -0.24 }, { -0.27, -0.3 }, { -0.34, -0.17 }, depth = 0.06, bevel = 0.015 } }
end

local rack = {
  at = { -2.45, 0, -1.5 },
  S.tube { { -0.75, 0, 0 }, { -0.75, 1.5, 0 }, { -0.68, 1.56, 0 }, { 0.68, 1.56, 0 }, { 0.75, 1.5, 0 }, { 0.75, 0, 0 }, radius = 0.025, color = P.gold, gloss = 0.8 },
  each({ P.blue, P.pink, P.yellow, P.purple, P.orange }, hanging),
}

local function hat_box(y, radius, color)
  return { S.cylinder { radius, 0.28, base = { 0, y, 0 }, color = color, segments = 18 },
    S.cylinder { radius + 0.02, 0.07, base = { 0, y + 0.23, 0 }, color = P.white, segments = 18 } }
end

return {
  object "Room" { Model { room, castShadows = false } },
  object "Furniture" {
    Model { { alcove, rack, { at = { 2.3, 0, -1.4 }, hat_box(0, 0.36, P.purple), hat_box(0.3, 0.29, P.coral), hat_box(0.6, 0.22, P.blue) },
      S.cylinder { 0.82, 0.08, base = { 0, 0, 0 }, bevel = 0.02, color = P.darkRed, segments = 32 } } },
  },
}
