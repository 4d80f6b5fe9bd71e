-- The roads with their markings, and the raised blocks and pavements between them.

local S, P = require "lib/shapes", require "lib/palette"
local plan, place, vec = require "lib/city/plan", require "lib/city/place", require "lib/vec"

local PAVING, PAINT = P.mix(P.stone, P.concrete, 0.3), 0.02
local KERB_RUN, CORNER = 0.3, 3.5
local HALF_ROAD, EDGE = plan.roadWidth / 2, plan.townEdge

local function patch(x, z, width, depth, color, y)
  return S.quad { { width, depth }, facing = "up", at = { x, y or PAINT, z }, color = color }
end

-- The paint between two junctions, along Z.
local function stretch()
  local ending = {
    S.row(7, { 1.3, 0, 0 }, patch(0, 22.4, 0.7, 3, P.white)),
    patch(plan.laneOffset, 30 - plan.stopLine, HALF_ROAD - 0.6, 0.4, P.white),
  }
  return { S.row(7, { 0, 0, 5.4 }, patch(0, 0, 0.22, 2.8, P.butter)), S.around(2, ending),
    S.disc { 0.5, segments = 8, facing = "up", at = { -2.2, PAINT, 7 }, color = P.darker(P.asphalt, 0.2) } }
end

local function markings()
  local paint, result = { stretch() }, {}
  for _, line in ipairs(plan.lines) do
    for i = 2, #plan.lines do
      local middle = (plan.lines[i - 1] + plan.lines[i]) / 2
      for heading, at in pairs { [0] = { line, 0, middle }, [90] = { middle, 0, line } } do
        table.insert(result, object "Markings" {
          at = at, rotation = { 0, heading, 0 }, MeshRenderer { mesh = paint, castShadows = false },
        })
      end
    end
  end
  return result
end

local function rounded_square(half, radius)
  local outline = {}
  for quarter = 0, 3 do
    for step = 0, 3 do
      local point = (vec(half - radius, 0, half - radius) + vec(0, 0, radius):turned(30 * step)):turned(90 * quarter)
      table.insert(outline, { point.x, point.z })
    end
  end
  return outline
end

-- Its top is at kerb height, and its bevel makes the kerb a ramp.
local function slab(outline)
  return S.extrude {
    outline = outline, axis = "y", depth = 4, bevel = KERB_RUN, color = P.white,
    scale = { 1, plan.kerb / KERB_RUN, 1 }, at = { 0, plan.kerb - 2 * plan.kerb / KERB_RUN, 0 },
  }
end

local HALF_BLOCK = plan.blockSize / 2
local INNER = HALF_BLOCK - plan.pavementWidth
local block_slab = slab(rounded_square(HALF_BLOCK, CORNER))

local function block_mesh(middle)
  local joints = S.row(15, { 3, 0, 0 }, patch(0, INNER + 1.25, 0.06, 2.5, P.darker(PAVING, 0.1), plan.kerb + 0.02))
  return {
    block_slab, S.around(4, joints), patch(0, 0, 2 * INNER, 2 * INNER, middle, plan.kerb + 0.02),
    S.polygon(with(rounded_square(HALF_BLOCK - 0.5, CORNER - 0.5), { facing = "up", at = { 0, plan.kerb + 0.01, 0 }, color = PAVING })),
  }
end

local function blocks()
  local lawn, paved, result = block_mesh(P.grass), block_mesh(P.mix(P.stone, P.concrete, 0.4)), {}
  for _, block in pairs(plan.blocks) do
    local ground = place.ground("Block", block.green and lawn or paved, MeshCollider { mesh = block_slab })
    table.insert(result, with(ground, { at = { block.x, 0, block.z }, tag = block.green and "OffRoad" or nil }))
  end
  return result
end

local function outer_pavements()
  local near = EDGE - plan.pavementWidth
  local strip = slab { { -EDGE, near }, { EDGE, near }, { EDGE, EDGE + KERB_RUN }, { -EDGE, EDGE + KERB_RUN } }
  local mesh = { strip, patch(0, EDGE - 1, 2 * EDGE, 3, PAVING, plan.kerb + 0.02) }
  return each(4, function(side)
    return with(place.ground("Pavement", mesh, MeshCollider { mesh = strip }), { rotation = { 0, 90 * side, 0 } })
  end)
end

return object "Roads" {
  place.ground("Asphalt", S.grid { from = { -EDGE, -EDGE }, to = { EDGE, EDGE }, cells = 4, color = P.lighter(P.asphalt, 0.06) },
    BoxCollider { size = { 2 * EDGE, 10, 2 * EDGE }, center = { 0, -5, 0 } }),
  markings(), blocks(), outer_pavements(),
}
