-- Puts vehicles in a town that is laid out by lib/city/plan. Traffic keeps to the right and never gives way, so each
-- route is a loop that crosses no other, and the vehicles of one loop share its speeds and stay apart.
local plan, vec, vehicle = require "lib/city/plan", require "lib/vec", require "lib/vehicles/vehicle"

local traffic = {}

local CRUISE, CORNERING = 9, 5.5  -- m/s
local CURVE, BRAKING = 4.5, 9     -- metres

-- `design` is from models/vehicles, and `file` the name of its prefab. `route` is what makes it move.
local function place(file, design, at, heading, variant, route)
  variant = design.paints and (variant - 1) % #design.paints + 1
  return prefab("prefabs/vehicles/city/" .. file) {
    at = vec(at) + { 0, vehicle.HEIGHT, 0 }, rotation = { 0, heading, 0 },
    tag = route and "Traffic", route or false,
    variant and { VehicleChanger { meshIndex = variant - 1 }, override "Body" { MeshRenderer { tint = design.paints[variant] } } } or false,
  }
end

local cars, bikes, craft = require "models/vehicles/cars", require "models/vehicles/bikes", require "models/vehicles/craft"

local function design_of(file)
  return cars[file:gsub("_car$", "")] or bikes[file] or craft[file]
end

function traffic.parked(file, x, z, heading, variant, y)
  return place(file, design_of(file), { x, y or plan.kerb, z }, heading, variant or 1)
end

-- The corners of the lane that runs clockwise around a block, or with `outer` the other way on the far side of the road.
local function corners(area, outer)
  local half = (area.width + plan.roadWidth) / 2 + (outer and plan.laneOffset or -plan.laneOffset)
  return each(4, function(i) return vec(area.x, 0, area.z) + vec(half, 0, half):turned((outer and -90 or 90) * i) end)
end

local function node(at, fields)
  return object "Node" { at = at + { 0, vehicle.HEIGHT, 0 }, NodeScript(fields) }
end

-- The nodes from the middle of one side to the end of its corner.
local function side(from, to, stops)
  local function before(metres) return to:lerp(from, metres / (to - from):length()) end
  local halt = plan.stopLine + 1
  return {
    node(before(halt + BRAKING), { Speed = CRUISE }),
    node(before(halt), { Speed = CRUISE, StopPoint = stops, SmoothStopping = stops }),
    node(before(CURVE + 1), { Speed = CORNERING }),
    node(to, { Speed = CORNERING, CurvePoint = true, EntryDistance = CURVE, ExitDistance = CURVE }),
  }
end

-- One vehicle for each of up to four `files`, on successive sides of the area. `o.hover` lifts the route off the road,
-- and each vehicle carries `o.extras`.
function traffic.loop(area, files, o)
  local points = each(corners(area, o.outer), function(point) return point + { 0, o.hover or 0, 0 } end)
  local function corner(i) return points[(i - 1) % 4 + 1] end
  return each(files, function(file, index)
    local first, design = (o.seed or 0) + (index - 1) * (#files == 2 and 2 or 1), design_of(file)
    local from, to = corner(first), corner(first + 1)
    local size = design.size
    return object "Route" {
      object "Nodes" { each(4, function(i) return side(corner(first + i - 1), corner(first + i), (first + i) % 2 == 0) end) },
      place(file, design, from:lerp(to, 0.3), math.deg(math.atan(to.x - from.x, to.z - from.z)), (o.seed or 0) * 3 + index, {
        CarPath { NodeParent = ref "../Nodes", NumberOfTurnPoints = 40 }, o.extras or false,
        -- Only a trigger is noticed by those who walk. It lies within the body, so that shots meet that first.
        SphereCollider { radius = size[1] / 2 - 0.02, center = { 0, size[1] / 2 - vehicle.HEIGHT, (size[3] - size[1]) / 2 }, isTrigger = true },
      }),
    }
  end)
end

-- A loop for each block in `routes`, which gives the files by the block's use.
function traffic.around_blocks(routes, hover)
  local loops = {}
  for use, files in pairs(routes) do table.insert(loops, traffic.loop(plan.blocks[use], files, { seed = #loops, hover = hover })) end
  return loops
end

return traffic
