-- The jogger does laps of the park on his own legs, turning toward each path's end in turn, and glances at his
-- watch as he goes.
local deer = require "lib/deer"

launch { scene = "City", seed = 6 }
wait(1)
local jogger = named("Jogger")
local lap = named("Lap").children
local function near(waypoint) return deer.distance(waypoint.position, jogger.position) < 2 end

local glanced = false
for round = 1, 2 do
  for i = 1, 4 do
    wait_until(function()
      glanced = glanced or jogger:get("LookAt").active
      return near(lap[i])
    end, 12)
    if round == 1 and i == 2 then
      deer.place(jogger.position.x - 6, jogger.position.z - 6, 45)
      deer.aim_at(jogger.position)
      screenshot("jogger")
    end
  end
end
assert(jogger:get("Animator").applyRootMotion and glanced, "he never looked at his watch")
assert(math.abs(jogger.position.y - lap[1].position.y) < 0.2, "he left the ground")
