-- The pause screen's debug switch: on, the deer deals a million a blow, takes no harm and the HUD counts the
-- frames; off again, all of that is gone.
local deer = require "lib/deer"

local function hub() return deer.hub() end
local function switch_debug()
  tap("Escape") frames(3)
  click(named "Toggle")
  click(named "Resume") frames(3)
end

launch { scene = "City", seed = 2 }
wait(2.5)
assert(not named "Debug" and not hub().IsMaxPower and not hub().IsNoDamage)

switch_debug()
assert(hub().IsMaxPower and hub().IsNoDamage and find("DebugManager").DebugMode)
wait(1.2)
local frames_shown, mean_shown = named("Frames"):get("UIText").text, named("Mean Frames"):get("UIText").text
local rate = tonumber(frames_shown:match("^FPS:(%d+%.%d%d)$"))
assert(rate and rate > 40 and rate < 80, frames_shown)
assert(mean_shown:match("^FPS: %d+%.%d%d$"), mean_shown)
screenshot("debug on")

-- One butt brings the clock tower down.
local tower = named("ClockTower")
local at, ahead = tower.position, tower.forward
deer.place(at.x + ahead.x * 5, at.z + ahead.z * 5, math.deg(math.atan(-ahead.x, -ahead.z)), 0.2)
wait(0.5)
tap("R")
wait_until(function() return tower:get("ObjectHasHealthBar").hasBreak end, 2)

switch_debug()
assert(not named "Debug" and not hub().IsMaxPower and not hub().IsNoDamage)
