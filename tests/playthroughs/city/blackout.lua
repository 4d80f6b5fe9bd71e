-- The deer stops the power plant's three generators by night. The town goes dark, and the foreman comes out.
local deer, vandal = require "lib/deer", require "lib/vandal"

launch { scene = "City" }
wait(0.5)
find("ThrillManager").maxLevel = "E"
local plant, wheel = find("PowerPlant"), find("SlaveRotator")
deer.place(90, 58, 0)
screenshot("plant")
find("TimeManager"):ChangeTime(22, 0)

local function skyline(name)
  deer.place(60, 0, -30)
  deer.look(-30, -15)
  wait(0.6)
  return screenshot(name).brightness
end
local lit = skyline("lit")

for index, hamster in ipairs(all("HamsterHasHealthBar")) do
  deer.place(hamster.object.position.x, hamster.object.position.z - 7, 0)
  assert(vandal.attack(hamster) and plant.powerCount == 3 - index)
end
assert(plant.powerCount == 1 and not named("Big Monkey"))

local full_speed = wheel.CurrentSpeed.y
deer.place(90, 71, 0)
assert(full_speed ~= 0)
for _ = 1, 12 do
  local pusher = wheel.SlaveParent.children[1]
  if deer.state() == "Normal" and pusher then
    vandal.attack(pusher:get("EnemyController"), function() return not alive(pusher) or pusher.parent ~= wheel.SlaveParent end, 5)
  end
end
frames(2)
assert(wheel.isStoped and plant.powerCount == 0)

local foreman, status = named("Big Monkey"), find("DStatus")
wait_until(function() return foreman:get("StateGraph").state == "Slam" end, 10)
deer.look(deer.bearing(foreman.position), -14)
wait(0.7)
screenshot("foreman")
local health = status.DeerHP
wait_until(function() return status.DeerHP < health end, 8)
-- Butted until it falls, the deer shrugging off the slams from now on.
deer.hub().IsNoDamage = true
assert(vandal.attack(foreman:get("EnemyController"), nil, 90), "the foreman outlasted the deer")
wait(0.5)
assert(find("SteamAchievements"):IsUnlocked("Big_Time_Monkey"))
assert(named("Big Monkey Body"))

deer.hub():SetStartPosition()
wait(6)  -- for the achievement's banner to go
assert(skyline("dark") < lit * 0.97)
