-- The portal's swirl spins through a pause, and a journey through the portal freezes it.
local zones = require "lib/zones"

launch { scene = "City" }
find("SaveDataManager"):Save("TimeTravelOpened", true)
quit()

launch { scene = "City" }
wait(1)
local swirl = named("Time Gate/Portal/Iris/Swirl")
local function turn() return swirl.rotation.z end
zones.enter("TimeTravel")
local before = turn()
wait(0.4)
assert(turn() ~= before, "the swirl stands still before the journey")

tap("F")
wait(0.5)
before = turn()
wait(2)
assert(time_scale() == 0 and turn() == before, "the swirl spun on during the journey")
zones.arrive("City Future", 20)
