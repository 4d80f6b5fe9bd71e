-- The town that stands still is drawn in few calls; a building that the deer butts shakes out of them, is drawn by
-- itself, and comes down.
local deer = require "lib/deer"

launch { scene = "City" }
wait(1)

local tower = named("ClockTower")
local looks = tower:get("MeshRenderer")
local hall = named("TownHall"):get("MeshRenderer")
deer.place_before(tower, 5)
local calm = stats()
assert(looks.isMerged and hall.isMerged)
screenshot("standing")

-- A blow shakes it, and from then on it is drawn by itself.
tap("R") wait(0.6)
stats()
assert(not looks.isMerged and looks.isVisible and hall.isMerged)

key("R", true)
wait_until(function() return tower:get("ObjectHasHealthBar").hasBreak end, 4)
key("R", false)
strip("falling", 8, 0.3)
assert(stats().draw_calls < calm.draw_calls * 3)
assert(not tower.active and hall.isMerged)
