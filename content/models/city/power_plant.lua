-- Designs of the power plant.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local plant = {}

local BOLT = { { -0.25, 1 }, { 0.55, 1 }, { 0.1, 0.2 }, { 0.55, 0.2 }, { -0.4, -1.1 }, { -0.1, -0.15 }, { -0.55, -0.15 } }
local function bolt(at, size) return S.extrude(with(BOLT, { depth = 0.12, at = at, scale = size, color = P.yellow, glow = 1 })) end

function plant.hall()
  local panes = F.windows(F.window(2, 4, { bars = true }), 18, 5, { 4 })
  return {
    name = "TurbineHall", durability = 4,
    solids = { F.block(20, 10, 10, P.teal), S.box { { 7, 5, 10.4 }, base = { 0, 10, 0 }, color = P.white } },
    F.band(20, 10, 9.6, 0.6, P.white, 0.25), F.band(20, 10, 0, 1, P.slate, 0.03), F.rooftop(20, 10, 10.2),
    bolt({ 0, 12.6, 5.3 }, 1.9),
    F.walls(20, 10, { front = { panes, F.sign("POWER", 8, 1.2, P.navy, P.yellow) }, back = panes }),
  }
end

function plant.cooling_tower()
  local profile = { { 5.2, 0, P.slate }, { 4.9, 1.2, P.white }, { 3.8, 7 }, { 3.3, 12 }, { 3.35, 14, P.red }, { 3.5, 15.5, P.white },
                    { 3.8, 17, P.charcoal }, { 3.3, 17 }, { 0, 16 } }
  return {
    name = "CoolingTower", durability = 4,
    bounds = { S.cylinder { 4.7, 17, top = 3.2, base = { 0, 0, 0 }, segments = 10 } },
    S.lathe(with(profile, { segments = 16 })), S.around(4, S.sphere { 0.25, at = { 0, 17.2, 3.6 }, color = P.red, glow = 1, segments = 5 }),
  }
end

plant.WHEEL_RADIUS, plant.WHEEL_BARS = 4.4, 4

-- The dynamo that the wheel stands on, and the track that is worn round it.
plant.wheel_base = {
  S.cylinder { plant.WHEEL_RADIUS + 0.7, 0.05, base = { 0, 0, 0 }, color = P.sand, segments = 20 },
  S.lathe { { 1.5, 0, P.iron }, { 1.5, 0.3 }, { 1.2, 0.35, P.terracotta }, { 1.2, 0.7, P.iron }, { 0.9, 0.8 } },
}

plant.wheel = {
  color = P.wood,
  S.lathe { { 0.75, 0.75 }, { 0.75, 1.35, P.iron }, { 0.8, 1.35 }, { 0.8, 1.5, P.wood }, { 0.3, 1.8 }, { 0.22, 4 }, { 0, 4.1 }, segments = 8 },
  bolt({ 0, 4.9, 0 }, 0.9),
  S.around(plant.WHEEL_BARS, {
    S.limb { { 0.6, 1, 0 }, { plant.WHEEL_RADIUS, 1, 0 }, radius = 0.11, tip = 0.08, segments = 6 },
    -- What keeps them going hangs just out of reach.
    S.tube { { 0.2, 3.6, 0 }, { 2.4, 3.4, 0.6 }, { 3.6, 2.7, 1 }, { 3.6, 1.9, 1 }, radius = 0.035, tip = 0.015, color = P.brown, segments = 3 },
    S.tube { { 3.6, 1.92, 1 }, { 3.48, 1.7, 1 }, { 3.55, 1.48, 1 }, { 3.75, 1.38, 1 }, radius = 0.07, tip = 0.05, color = P.yellow, segments = 5 },
  }),
}

-- Lies on the ground along { x, z } points. It is white, for its material to colour.
function plant.cable(points)
  return each(#points - 1, function(i)
    local from, to = points[i], points[i + 1]
    return S.limb { { from[1], 0.05, from[2] }, { to[1], 0.05, to[2] }, radius = 0.16, color = "#FFFFFF", segments = 6 }
  end)
end

return plant
