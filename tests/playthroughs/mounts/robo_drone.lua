-- The Robo's drone waits over the pad, and once the Robo has been ridden away and left, it hovers over it there.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "City", seed = 4 }
wait(1)
local pad = named("Robo Pad")
local drone = named("Robo Drone")
-- Sets the stage: the cow and the deer have stood on their switches.
pad:get("SwitchCallRobo"):RoboSpawn(true)
local robo = pad:get("SwitchCallRobo").robo
local function above(object)
  local a, b = object.position, drone.position
  return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) < 0.3 and b.y - a.y > 2.5 and b.y - a.y < 3.5
end
assert(above(robo), "the drone does not wait over the Robo")

deer.place(robo.position.x + 2.6, robo.position.z, -90)
tap("F")
assert(deer.state() == "Ride", "did not board the Robo")
deer.look(0)
driving.hold({ "W" }, 3)
driving.get_off()
assert(robo.active and deer.distance(robo.position, pad.position) > 12, "the Robo was not left elsewhere")
wait(0.2)
assert(above(robo), "the drone stayed behind")
deer.place(robo.position.x + 4, robo.position.z - 14, -15)
deer.aim_at(drone.position)
screenshot("robo drone")
