-- The lie of the land around the town.

local plan = require "lib/city/plan"

local land = {}

local LEVEL_TO, CREST = 160, 215  -- from the middle of town
local SEA_BED, BEACH_SLOPE = -6, 0.085

local function ease(from, to, value)
  local t = math.max(0, math.min(1, (value - from) / (to - from)))
  return t * t * (3 - 2 * t)
end

local function mound(x, z, at_x, at_z, radius)
  return ease(radius, radius * 0.15, math.sqrt((x - at_x) ^ 2 + (z - at_z) ^ 2))
end

function land.height(x, z)
  local inland = z - plan.shore(x)
  local beach = plan.seaLevel + inland * (inland > 0 and BEACH_SLOPE or 0.2)
  local ground = math.max(SEA_BED, math.min(plan.kerb, beach))
  local rolling = 19 + 6 * math.sin(x / 23 + 1) * math.cos(z / 31) + 4 * math.sin((x + z) / 17)
  local hills = ease(LEVEL_TO, CREST, math.max(math.abs(x), z)) * ease(0, 60, inland) * rolling
  local knolls = 9 * mound(x, z, -166, 70, 36) + 4.5 * mound(x, z, -142, -164, 24)
  return ground + hills + knolls
end

return land
