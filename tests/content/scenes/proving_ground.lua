-- Open tarmac for vehicles, with a wall to the east and a basin of water beyond its southern edge.
local S, P = require "lib/shapes", require "lib/palette"

local function block(name, size, at, color, layer)
  return object(name) { at = at, layer = layer, MeshRenderer { mesh = S.box { size, color = color } }, BoxCollider { size = size } }
end

-- Broken ground far to the north-west: flagstones of three heights, then a slope.
local ROUGH, FLAG = { -250, 200 }, 2  -- metres
local function rough()
  local stones = {}
  for i = 0, 9 do
    for j = 0, 11 do
      local height = 0.3 * ((i * 7 + j * 5 + (i * j) % 3) % 3)
      if height > 0 then
        local at = { ROUGH[1] + (i - 4.5) * FLAG, height / 2, ROUGH[2] + j * FLAG }
        table.insert(stones, block("Flagstone", { FLAG, height, FLAG }, at, height > 0.4 and P.brick or P.cream))
      end
    end
  end
  table.insert(stones, object "Slope" {
    at = { ROUGH[1], 0, ROUGH[2] + 12 * FLAG + 4 }, rotation = { -10, 0, 0 },
    block("Slope Face", { 20, 2, 14 }, { 0, -1, 7 }, P.sand),
  })
  return stones
end

-- Waist-deep for the creature, and a boat's water line is the tarmac's height.
local BASIN = { at = { 0, -600 }, size = 300, depth = 1 }
local function basin()
  local size, x, z = BASIN.size, BASIN.at[1], BASIN.at[2]
  return object "Basin" {
    block("Bed", { size, 2, size }, { x, -BASIN.depth - 1, z }, P.sand, "Ground"),
    object "Water" {
      layer = "Water", at = { x, 0, z },
      MeshRenderer { mesh = S.quad { { size, size }, facing = "up", color = P.water }, materials = { { shader = "water" } } },
      BoxCollider { size = { size, BASIN.depth, size }, center = { 0, -BASIN.depth / 2, 0 }, isTrigger = true },
    },
  }
end

return {
  basin(),
  block("Tarmac", { 900, 2, 900 }, { 0, -1, 0 }, P.grey, "Ground"),
  rough(),
  block("Wall", { 2, 8, 30 }, { 300, 4, 0 }, P.brick),
  object "Era" { EraManager {} },
  prefab "prefabs/vehicles/manager" {},
  require "lib/player" { at = { 0, 0, 0 }, heading = 0 },
  prefab "prefabs/combat/wreckage" {},
}
