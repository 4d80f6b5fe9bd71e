-- The deer walks into the side of a parked van, head on and at a slant, and butts it: no leg goes into the
-- van's side, above the sill that hides the wheels.
local deer = require "lib/deer"

local HALF_WIDTH, HALF_LENGTH, SILL = 0.98, 2.32, -0.2  -- the van's, about its origin

launch { scene = "City" }
wait(1)
local van
for _, parked in ipairs(named("Parked").children) do
  if parked.name:find("Van") then van = parked end
end
local home, side = van.position, van.position.x + HALF_WIDTH

local legs = {}
for _, step in ipairs(all("DStepTrigger")) do
  local hoof = step.object.parent
  for _, bone in ipairs { hoof, hoof.parent, hoof.parent.parent } do table.insert(legs, bone) end
end

-- How far the deepest leg bone lies inside the van's box: below 0 while they are all out.
local function deepest()
  local worst, which = -math.huge, nil
  local middle, ahead = van.position, van.forward
  for _, bone in ipairs(legs) do
    local p = bone.position
    local dx, dy, dz = p.x - middle.x, p.y - middle.y, p.z - middle.z
    local along, across = dx * ahead.x + dz * ahead.z, dx * ahead.z - dz * ahead.x
    local depth = math.min(HALF_WIDTH - math.abs(across), HALF_LENGTH - math.abs(along))
    if dy > SILL and depth > worst then worst, which = depth, bone.name end
  end
  return worst, which
end

for _, yaw in ipairs { -90, -60, -120 } do
  -- Sets the stage: the van back where it was parked, and the deer east of it facing its side.
  van.position, van.rotation = home, { x = 0, y = 0, z = 0 }
  deer.place(side + 2.2, home.z, yaw)
  key("W", true)
  for frame = 1, 200 do
    deer.look(yaw, 35)
    if frame == 120 then tap("R") else frames(1) end
    local depth, bone = deepest()
    if frame == 124 and yaw == -90 then screenshot("butting") end
    assert(depth < 0.01, string.format("the %s is %.2f m inside the van, walking at %d degrees", bone, depth, yaw))
  end
  key("W", false)
  wait(0.5)
end
