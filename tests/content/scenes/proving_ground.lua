-- Open tarmac for vehicles, with a wall to the east.
local S, P = require "lib/shapes", require "lib/palette"

local function block(name, size, at, color, layer)
  return object(name) { at = at, layer = layer, MeshRenderer { mesh = S.box { size, color = color } }, BoxCollider { size = size } }
end

return {
  block("Tarmac", { 900, 2, 900 }, { 0, -1, 0 }, P.grey, "Ground"),
  block("Wall", { 2, 8, 30 }, { 300, 4, 0 }, P.brick),
  object "Era" { EraManager {} },
  prefab "prefabs/vehicles/manager" {},
  require "lib/player" { at = { 0, 0, 0 }, heading = 0 },
  prefab "prefabs/combat/wreckage" {},
}
