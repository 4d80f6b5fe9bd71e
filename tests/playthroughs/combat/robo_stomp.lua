-- The Robo breaks what it walks over.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "Proving Ground" }
spawn("prefabs/vehicles/city/robo", { x = 0, y = 3, z = 0 })
deer.place(2.1, 0)
tap("F")
assert(deer.state() == "Ride", "did not board the Robo")
local robo = find("DVehicleController").object
local ahead = math.rad(driving.robo_heading(robo))
local crate = spawn("prefabs/city/props/crate", { x = 9 * math.sin(ahead), y = 0, z = 9 * math.cos(ahead) }):get("ObjectHasHealthBar")
wait(1)
key("W", true)
wait_until(function() return crate.HP < 100 end, 6)
wait_until(function() return crate.hasBreak end, 6)
wait(0.2)
screenshot("robo_stomp")
key("W", false)
driving.get_off()
