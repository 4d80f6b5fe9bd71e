-- The plan of the town, as plain data for the scenes, the traffic and the minimap. Metres; north is +Z.
-- An area is { x, z, width, depth } about its centre.

local plan = {
  -- A two-lane road runs along each of these lines, both north-south (at that x) and east-west (at that z).
  lines = { -120, -60, 0, 60, 120 },
  roadWidth = 10,
  laneOffset = 2.4,      -- from the centre line to the middle of a lane
  stopLine = 10.5,       -- from the middle of a junction
  pavementWidth = 3,
  kerb = 0.12,           -- roads are at y = 0, and everything beside them at this height
  blockSize = 50,        -- from kerb to kerb
  townEdge = 128,        -- where the outermost pavement ends
  seaLevel = -1,

  -- Invisible walls stand here.
  extent = { min = { -200, -200 }, max = { 200, 200 } },
  start = { at = { 30, 0.12, -12 }, heading = 0 },
  quay = { x = 92, z = -148, width = 72, depth = 40 },
  pier = { x = -30, z = -154, width = 6, depth = 52 },
}

-- What each block is for, as on a map: the first row is the northernmost.
local USES = {
  { "suburb", "uptown", "downtown", "power" },
  { "services", "midtown", "square", "industry" },
  { "park", "high_street", "market", "fairground" },
  { "gardens", "terraces", "seafront", "plaza" },
}
local GREEN = { suburb = true, park = true, gardens = true, fairground = true }

-- By use: an area, and whether it is grass.
plan.blocks = {}
for row, uses in ipairs(USES) do
  for column, use in ipairs(uses) do
    plan.blocks[use] = { x = 60 * column - 150, z = 150 - 60 * row, width = plan.blockSize, depth = plan.blockSize, green = GREEN[use] or false }
  end
end

-- Level ground that the town leaves clear, at kerb height. `heading` faces the street that serves it.
local function lot(x, z, width, depth, heading) return { x = x, z = z, width = width, depth = depth, heading = heading } end
plan.lots = {
  powerPlant = lot(90, 90, 42, 42, 180),
  bossGate = lot(0, 146, 56, 34, 180),
  ship = lot(92, -182, 64, 24, 90),  -- the berth: open water beside the quay
  fairground = { lot(79, -19, 18, 18, 0), lot(101, -19, 18, 18, 0), lot(79, -41, 18, 18, 180), lot(101, -41, 18, 18, 180) },
  plaza = { lot(79, -79, 16, 16, 0), lot(101, -79, 16, 16, 0), lot(79, -101, 16, 16, 180), lot(101, -101, 16, 16, 180) },
  eastRow = each(8, function(i) return lot(140, 22 * i - 99, 18, 18, -90) end),
  northRow = { lot(50, 140, 20, 20, 180), lot(76, 140, 20, 20, 180), lot(102, 140, 20, 20, 180) },
  ranch = each(4, function(i) return lot(22 * i - 130, 140, 18, 18, 180) end),
  meadow = lot(-139, -30, 18, 110, 90),
  square = { lot(15, 24, 10, 10, 90), lot(45, 24, 10, 10, -90) },
  carPark = lot(79, 19, 20, 20, 180),
}

-- The z at which the beach meets the sea.
function plan.shore(x)
  return -153 + 3 * math.sin(x / 21) - 34 * math.exp(-((x + 140) / 30) ^ 2)
end

-- The town from above, to be drawn in this order. `water` is an outline of { x, z } points.
local reach = plan.lines[#plan.lines] * 2 + plan.roadWidth
plan.map = {
  min = plan.extent.min, max = plan.extent.max,
  water = with(each(41, function(i) return { 10 * i - 210, plan.shore(10 * i - 210) } end), { { 200, -200 }, { -200, -200 } }),
  paved = { { x = 0, z = 0, width = 2 * plan.townEdge, depth = 2 * plan.townEdge }, plan.quay, plan.pier },
  parks = {},
  roads = {},
}
for _, block in pairs(plan.blocks) do
  if block.green then table.insert(plan.map.parks, block) end
end
for _, line in ipairs(plan.lines) do
  table.insert(plan.map.roads, { x = line, z = 0, width = plan.roadWidth, depth = reach })
  table.insert(plan.map.roads, { x = 0, z = line, width = reach, depth = plan.roadWidth })
end

return plan
