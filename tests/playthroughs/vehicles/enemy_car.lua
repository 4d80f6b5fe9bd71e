-- The panda's patrol car can be taken from it: boarding puts the panda out of the fight without a thrill, the deer
-- drives off in the car, and gets off again, though the panda that was the car is gone.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "City", seed = 2 }
named("Traffic").active = false
wait(2)

local thrill = find("ThrillManager")
local before = thrill.CurrentThrill
local panda = deer.face("panda", 2.6) -- sets the stage
local car = driving.board()
wait(0.2)
assert(not alive(panda), "the panda is out of the fight once its car is taken")
assert(find("DVehicleChecker").IsRiding and deer.state() == "Ride")
assert(thrill.CurrentThrill == before, "taking the car adds no thrill")
local found = false
for _, line in ipairs(logs()) do found = found or line.text:find("のりものDie", 1, true) ~= nil end
assert(found, "the boarding's death was not logged")

local from = car.object.position
driving.hold({ "W" }, 2)
local to = car.object.position
assert(deer.distance(from, to) > 6, "the car does not drive")
screenshot("driving the panda's car")

driving.get_off()
wait_until(deer.is_standing, 8)
assert(deer.distance({ x = to.x, y = deer.position().y, z = to.z }) < 6, "the deer did not get off where the car was")
assert(not find("DVehicleChecker").IsRiding)
screenshot("off again")

-- And it boards another car as before.
driving.park("small_car", deer.position().x + 8, deer.position().z, 0)
driving.board()
driving.get_off()
wait_until(deer.is_standing, 8)
