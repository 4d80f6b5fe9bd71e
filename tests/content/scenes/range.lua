-- Open ground, and a butt that never breaks, north of the creature.
local S, P = require "lib/shapes", require "lib/palette"

local function slab(name, size, color, body)
  return object(name)(with(body, { Model { { S.box { size, color = color } } }, BoxCollider { size = size } }))
end

return {
  slab("Ground", { 600, 2, 600 }, P.grass, { at = { 0, -1, 0 }, layer = "Ground" }),
  slab("Butt", { 30, 12, 2 }, P.brick, { at = { 0, 6, 13 }, ObjectHasHealthBar { Durability = 10000 } }),
  require "lib/player" { at = { 0, 0, 0 }, heading = 0 },
  prefab "prefabs/combat/wreckage" {},
  prefab "prefabs/shell/bgm_manager" {},
}
