-- The sushi ship sails in onto the creature swimming in its way, and pushes it along ahead of its bow, in sight,
-- rather than over it under the prow.
local deer, extras = require "lib/deer", require "lib/extras"

local PROW = 15  -- metres ahead of the ship's middle

extras.launch()
local ship = find("DLCShip")
-- Sets the stage: the creature in the water, on the ship's way to its berth.
deer.place(72, -172.6, -90, -1.3)
local nearest = math.huge
for _ = 1, 30 do
  wait(0.3)
  local ahead = ship.object.forward
  local d, at = deer.position(), ship.object.position
  nearest = math.min(nearest, (d.x - at.x) * ahead.x + (d.z - at.z) * ahead.z)
end
screenshot("pushed")
local pushed = deer.position().x - 72
print(("pushed %.1f m, %.1f m ahead of the ship's middle at the nearest"):format(pushed, nearest))
assert(pushed > 10, "the ship never reached the creature")
assert(nearest > PROW - 0.5, ("the creature went under the prow, %.1f m ahead of the middle"):format(nearest))
assert(deer.animal().swim and deer.position().y > -2.5, "the creature was pushed under")
