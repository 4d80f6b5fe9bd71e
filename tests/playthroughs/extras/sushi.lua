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

-- Fires across the street until a piece that has stuck is carried off.
local riding = wait_until(function()
  deer.place(20, -7.5, 0)
  deer.look(0, 14)
  wait_until(function() return raycast({ x = 20, y = 0.8, z = -5 }, { x = 0, y = 0, z = 1 }, 5, { "Default" }) end, 60)
  equipment.hold("R", 0.05)
  wait(1)
  local bomb = newest()
  local before = bomb.position
  wait(1)
  if bomb:get("Rigidbody").isKinematic and deer.distance(before, bomb.position) > 2 then return bomb end
  tap("Down") wait(0.2)
end, 200)

deer.look(180, 30)
wait(0.4)
equipment.hold("R", 0.05)
wait(1)
local second = newest(riding)
tap("Down")
assert(#all("SushiBomb") == 1 and newest() == second)
