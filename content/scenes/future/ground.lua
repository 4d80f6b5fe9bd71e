-- The same land and the same roads, resurfaced, lined with light and ringed by a far larger city.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"
local plan = require "lib/city/plan"

local function tinted(item, tint)
  if not item or item.__kind == "prefab" then return item end
  if item.__kind == "component" then return item.__name == "MeshRenderer" and with(item, { tint = tint }) or item end
  local copy = with(item)
  for i, child in ipairs(item) do copy[i] = tinted(child, tint) end
  return copy
end

local function line(x, z, width, depth, color, y)
  return S.quad { { width, depth }, facing = "up", at = { x, y, z }, color = color, glow = 1 }
end

local function lights()
  local half, shapes = plan.blockSize / 2, {}
  for _, block in pairs(plan.blocks) do
    local color = (block.x + block.z) // 60 % 2 == 0 and N.blue or N.pink
    table.insert(shapes, { at = { block.x, 0, block.z }, S.around(4, {
      line(0, half - 0.6, 2 * half - 7, 0.2, color, plan.kerb + 0.04), line(0, half + 1, 2 * half - 12, 0.1, N.violet, 0.03),
      S.row(9, { 44 / 8, 0, 0 }, line(0, 11, 0.06, 22, P.mix(color, N.steel, 0.45), plan.kerb + 0.04)),
    }) })
  end
  return object "Street Lights" { MeshRenderer { mesh = shapes, castShadows = false } }
end

return {
  tinted(require "scenes/city/terrain", "#7C88F0"), override "Terrain" { Lighting(require("lib/city/skies").neon) },
  tinted(require "scenes/city/roads", "#9094CC"), lights(), require "scenes/future/skyline",
  object "Waterfront" { tinted(require("scenes/city/shore")[1], "#8C8CD0"), tinted(require("scenes/city/shore")[2], "#9094CC") },
}
