-- The tornado throws the limp creature up, and its updraft holds up every part of it that is inside.
local deer, extras = require "lib/deer", require "lib/extras"

extras.launch()
extras.achieve("Dunkleosteus")
extras.take("DLC_Chainsaw")
local funnel, updraft = find("Tornado").object, find("TornadeUp")

local parts = {}
local function gather(o)
  if o:get("Rigidbody") then parts[#parts + 1] = o end
  for _, child in ipairs(o.children) do gather(child) end
end
gather(deer.hub().BrambokPuppetPelvisRigidbody.object)

-- Well inside the updraft's column, a metre from its edges.
local function parts_inside()
  local count, axis = 0, funnel.position
  for _, part in ipairs(parts) do
    local dx, dz, height = part.position.x - axis.x, part.position.z - axis.z, part.position.y - axis.y
    if dx * dx + dz * dz < 25 and height > 4 and height < 26 then count = count + 1 end
  end
  return count
end

-- The funnel's first penguins have come out, and it has wandered up the road a little.
wait(3)
extras.thrown_by_the_funnel()

-- For the flight, however it ends: on the road, or on a roof.
local peak, unlifted = 0, 0
for _ = 1, 8 * 60 do
  frames(1)
  peak = math.max(peak, deer.hub().DPosition.y)
  if parts_inside() > 0 and updraft.lifted == 0 then unlifted = unlifted + 1 end
end
assert(unlifted == 0, unlifted .. " frames with a part inside and nothing lifted")
assert(peak > 10, ("held up to %.1f m"):format(peak))
