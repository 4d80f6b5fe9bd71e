-- A giant board with two cows on it: the way to the Othello game.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local STONES = { { 2, 2, P.white }, { 3, 3, P.white }, { 2, 3, P.black }, { 3, 2, P.black }, { 1, 2, P.black } }

local function square(x, y) return { 1.5 * (x - 2.5), 1.5 * (y - 2.5), 0 } end

local easel = {
  at = { 0, 3.6, -5 }, rotation = { -14, 0, 0 },
  S.box { { 6.8, 6.8, 0.5 }, bevel = 0.15, color = P.wood },
  each(16, function(i)
    local x, y = (i - 1) % 4 + 1, (i - 1) // 4 + 1
    return { at = square(x, y), S.quad { { 1.42, 1.42 }, at = { 0, 0, 0.27 }, color = (x + y) % 2 == 0 and P.green or P.leaf } }
  end),
  each(STONES, function(stone)
    return { at = square(stone[1], stone[2]), S.cylinder { 0.58, 0.2, at = { 0, 0, 0.36 }, axis = "z", color = stone[3], gloss = 0.5 } }
  end),
}

return object "Othello Stand" {
  Model { { easel, zone.sign("OTHELLO", { 0, 7.9, -6 }, P.pine), S.box { { 1, 7, 0.5 }, base = { 0, 0, -6.4 }, color = P.brown } } },
  BoxCollider { size = { 6.8, 7, 1.8 }, center = { 0, 3.5, -5.4 } },
  each({ -1, 1 }, function(side)
    return prefab "prefabs/minigames/cow" {
      at = { 5 * side, 0, -2 }, rotation = { 0, -40 * side, 0 }, scale = 1.3,
      MeshRenderer { tint = side < 0 and "#6C6A80" or P.white, drawDistance = 90 }, BoxCollider { size = { 0.9, 1.4, 2 }, center = { 0, 0.7, 0.1 } },
    }
  end),
  zone.ring("Othello", { 0, 0, 1 }, P.lime),
  object "Spawn" { at = { 0, 0, 5 } },
}
