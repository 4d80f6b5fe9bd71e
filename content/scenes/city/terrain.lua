-- The hills, the beach and the sea, the walls that keep everybody in, and the view beyond them.

local S, P = require "lib/shapes", require "lib/palette"
local plan, land, place = require "lib/city/plan", require "lib/city/land", require "lib/city/place"

local CELL, EDGE, FAR, HORIZON = 8, plan.townEdge, 224, 1500
local PATCH = 4 * CELL
local CROPS = { P.grass, P.grass, P.mix(P.grass, P.leaf, 0.5), P.leaf, P.mix(P.grass, P.lime, 0.6), P.mix(P.lime, P.butter, 0.5) }
local WALL_HEIGHT, WALL_THICKNESS = 600, 20

local function paint(x, y, z)
  local by_the_sea = z < -EDGE and y < plan.kerb + 0.25 and (z - plan.shore(x) < 16 or math.abs(x) < EDGE)
  if by_the_sea then return P.sand end
  if y < 1.5 then return P.grass end
  return random(x // PATCH * 131 + z // PATCH * 7919)(CROPS)
end

-- Fields, hills and sand: a car drives at half throttle there.
local function field(name, x1, z1, x2, z2)
  return with(place.ground(name, S.grid {
    from = { x1, z1 }, to = { x2, z2 }, cells = { (x2 - x1) // CELL, (z2 - z1) // CELL },
    height = land.height, paint = paint, vary = 0.018,
  }), { tag = "OffRoad" })
end

-- Bands that follow the shore, from the foam out to deep water.
local function sea()
  local DEEP = P.mix(P.water, P.blue, 0.55)
  local bands = { { 3, P.white }, { -0.5, P.white }, { -1.2, P.lighter(P.mint, 0.2) }, { -9, P.water }, { -45, DEEP }, { -HORIZON, DEEP } }
  local columns = with({ -HORIZON }, with(each(2 * FAR // CELL + 1, function(i) return CELL * (i - 1) - FAR end), { HORIZON }))
  local points, colors, faces = {}, {}, {}
  for column, x in ipairs(columns) do
    for row, band in ipairs(bands) do
      local n = #points + 1
      points[n], colors[n] = { x, plan.seaLevel, plan.shore(x) + band[1] }, band[2]
      if column > 1 and row > 1 then table.insert(faces, { n, n - #bands, n - #bands - 1, n - 1 }) end
    end
  end
  return object "Sea" {
    layer = "Water",
    MeshRenderer {
      mesh = S.faces { points = points, faces = faces, pointColors = colors }, materials = { { shader = "water" } }, castShadows = false,
    },
    BoxCollider { size = { 2 * FAR, 10, FAR - EDGE }, center = { 0, plan.seaLevel - 5, -(FAR + EDGE) / 2 }, isTrigger = true },
  }
end

local function walls()
  local reach = plan.extent.max[1] + WALL_THICKNESS / 2
  return each(4, function(side)
    return object "Boundary" {
      layer = "IgnoreRaycast", rotation = { 0, 90 * side, 0 },
      BoxCollider { size = { 2 * reach, WALL_HEIGHT, WALL_THICKNESS }, center = { 0, WALL_HEIGHT / 2 - 20, reach } },
    }
  end)
end

local function backdrop()
  local rand, shapes = random(11), { smooth = false, vary = 0.03 }
  local function at(degrees, distance, y) return { math.sin(math.rad(degrees)) * distance, y, math.cos(math.rad(degrees)) * distance } end
  for degrees = -104, 104, 13 do
    local square = 1 / math.max(math.abs(math.sin(math.rad(degrees))), math.abs(math.cos(math.rad(degrees))))
    table.insert(shapes, S.dome { { 85, rand(34, 58), 85 }, at = at(degrees, 290 * square, -4), segments = 9, rings = 3, lumpy = 4, color = P.green, fade = P.leaf })
    local height, rock = rand(90, 195), P.mix(P.slate, P.teal, 0.3)
    table.insert(shapes, S.lathe {
      { 190, -20, P.pine }, { 125, height * 0.3, rock }, { 78, height * 0.55, rock }, { 42, height * 0.78, height > 150 and P.white or rock }, { 0, height },
      at = at(degrees + rand(-4, 4), rand(560, 680), -10), segments = 8, open = true, lumpy = 15,
    })
  end
  for _, island in ipairs { { 165, 480, 60 }, { 172, 520, 35 }, { 212, 560, 80 } } do
    local radius = island[3]
    table.insert(shapes, S.lathe { { radius, 0, P.sand }, { radius * 0.85, 5, P.leaf }, { radius * 0.4, radius * 0.35, P.green }, { 0, radius * 0.42 },
      at = at(island[1], island[2], -3), segments = 8, open = true, lumpy = 1.5 })
  end
  table.insert(shapes, S.quad { { 2 * HORIZON, HORIZON }, facing = "up", at = { 0, -1.5, HORIZON / 2 - 150 }, color = P.leaf })
  return object "Backdrop" { MeshRenderer { mesh = shapes, castShadows = false } }
end

return object "Terrain" {
  Lighting(require("lib/city/skies").day),
  field("North", -FAR, EDGE, FAR, FAR), field("Shore", -FAR, -FAR + 16, FAR, -EDGE),
  field("West", -FAR, -EDGE, -EDGE, EDGE), field("East", EDGE, -EDGE, FAR, EDGE),
  sea(), walls(), backdrop(),
}
