-- A turning cube on a plinth: the way to the puzzle.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local COLORS = { P.red, P.leaf, P.blue, P.cream, P.orange, P.cream, P.red, P.blue }

local cube = each(8, function(i)
  local function side(axis) return ((i - 1) >> axis & 1) * 2.1 - 1.05 end
  return { rotation = { 0, side(1) > 0 and 22 or 0, 0 },
    S.box { { 2, 2, 2 }, at = { side(0), side(1), side(2) }, bevel = 0.18, color = COLORS[i], gloss = 0.4, nightGlow = 0.3 } }
end)

return object "Puzzle Stand" {
  Model { { S.cylinder { 2.6, 1.2, top = 2.2, base = { 0, 0, -4.5 }, color = P.stone, segments = 16 }, zone.arch("PUZZLE", { 0, 4.2, 4 }, P.purple) } },
  BoxCollider { size = { 4, 8, 4 }, center = { 0, 4, -4.5 } },
  object "Turntable" {
    at = { 0, 5, -4.5 }, AutoRotate { RotationSpeed = { 0, 20, 0 } },
    object "Cube" { rotation = { 35, 0, 45 }, Model { cube } },
  },
  zone.ring("AnimalPuzzle", { 0, 0, 1 }, P.lilac),
  object "Spawn" { at = { 0, 0, 6 } },
}
