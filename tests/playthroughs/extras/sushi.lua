-- Sushi sticks to a passing car and rides along, and the oldest piece goes off first.
local deer, equipment = require "lib/deer", require "lib/equipment"

launch { scene = "City" }
wait(1)
deer.hub().IsNoDamage = true
deer.place(20, -7.5, 0)
equipment.take("sushi_roller")
wait(0.5)
if time_scale() == 0 then tap("Escape") wait(1) end

local function newest(known)
  for _, bomb in ipairs(all("SushiBomb")) do
    if not known or bomb.object ~= known then return bomb.object end
  end
end

-- The near lane of the street north of the pavement carries traffic eastward.
local function coming()
  for _, path in ipairs(all("CarPath")) do
    local car = path.object
    local at = car.position
    if car.forward.x > 0.999 and math.abs(at.z + 2.4) < 0.5 and at.x > 0 and at.x < 12 then return car end
  end
end

-- From the pavement mid-block, a lob at 45 degrees comes down in that lane about a second later, in which a
-- car covers some 7 m; one 5 to 10 m short of the deer when it is thrown takes it.
local car = wait_until(coming, 30)
deer.place(30, -7.5, 0)
deer.look(0, 45)
wait_until(function() return car.position.x > 30 - 7.5 end, 5)
equipment.hold("R", 0.05)
local riding = newest()
wait(1)
local function offset() return { x = riding.position.x - car.position.x, y = riding.position.y, z = riding.position.z } end
local stuck, before = offset(), riding.position
assert(riding:get("Rigidbody").isKinematic, "the sushi did not stick")
screenshot("riding")
wait(1)
assert(deer.distance(before, riding.position) > 5, "the sushi stays behind")
assert(deer.distance(stuck, offset()) < 0.1, "the sushi slides on the car")

deer.look(180, 30)
wait(0.4)
equipment.hold("R", 0.05)
wait(1)
local second = newest(riding)
tap("Down")
assert(#all("SushiBomb") == 1 and newest() == second)
