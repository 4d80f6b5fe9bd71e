-- The police drive in at junctions all round the middle of the town.
local plan = require "lib/city/plan"

local JUNCTIONS = { { 0, 60 }, { 60, -60 }, { -60, 0 }, { 120, 0 }, { 0, -60 }, { 60, 60 }, { -60, -60 }, { -60, 60 } }

return { require "lib/enemies/arena" {
  min = { plan.extent.min[1], plan.seaLevel - 0.3, plan.extent.min[2] }, max = { plan.extent.max[1], 45, plan.extent.max[2] },
  spawns = each(JUNCTIONS, function(at) return { at[1], 0, at[2] } end),
} }
