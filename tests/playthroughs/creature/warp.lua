-- Walking into a warp starts the scene again.
local deer = require "lib/deer"

launch { scene = "Proving Ground" }
wait(1)
-- Sets the stage: a warp across the way ahead.
local warp = spawn("prefabs/warp_zone", { x = 0, y = 1, z = 12 })
wait(0.5)
assert(alive(warp))
deer.look(0)
key("W", true)
wait_until(function() return not alive(warp) end, 4)
key("W", false)
wait(0.5)
assert(deer.distance({ x = 0, y = 0, z = 0 }) < 1, "the scene did not start again")
