-- In town: the cow and the deer call the Robo, and the dragon grills big cows.
local deer, driving, riding = require "lib/deer", require "lib/driving", require "lib/riding"

launch { scene = "City" }
wait(0.5)
named("Traffic").active, find("ThrillManager").maxLevel = false, "E"
local lair = named("Lair").children
local dragon, flying_cow = lair[2], lair[3]
assert(not dragon.active and not named("Robo"), "they have not been earned")

-- The cow is ridden onto her switch and left there.
local function call_robo(first)
  local cow, plate = named("Riding Cow"), named("Cow Call").position
  riding.mount(cow)
  riding.ride_to(cow, plate, 0.8, 20)
  riding.dismount()
  deer.place(-86, 126, 0)
  wait(2)
  if first then screenshot("ranch") end
  assert(not find("SwitchCallRobo").FinishedTimeline, "one switch was enough")
  local own = named("Deer Call").position
  deer.place(own.x, own.z, 90)
  wait_until(function() return named("Robo Scene") end, 3)
  wait(3.8)
  if first then screenshot("delivery") end
  tap("Escape")
  wait_until(function() return named("Robo") and time_scale() == 1 end, 3)
end
call_robo(true)

-- They wait for a deer that has been to space.
find("SaveDataManager"):Save("ReachedSpace", true)  -- sets the stage, as the space battle does
launch { scene = "City" }
wait(0.5)
named("Traffic").active, find("ThrillManager").maxLevel = false, "E"
assert(named("Robo"), "the Robo was forgotten")
lair = named("Lair").children
dragon, flying_cow = lair[2], lair[3]
assert(dragon.active and flying_cow.active, "they have been earned")
for _, flier in ipairs { flying_cow, dragon } do
  riding.mount(flier)
  local look = flier:get("LookAt")
  assert(flier ~= dragon or look.Target.name == "Far", "a ridden dragon looks where the player aims")
  tap("E")
  driving.hold({ "Space" }, 2)
  assert(flier.position.y > 8, flier.name .. " did not take off")
  deer.look(-60, 15)
  screenshot(flier.name)
  key("Left Shift", true)
  wait_until(function() return not flier:get("Animal").fly end, 6)
  key("Left Shift", false)
  wait(1)
  if flier ~= dragon then riding.dismount() end
end

local beef = named("Big Cow")
dragon.position, dragon.rotation = { x = beef.position.x, y = 0.12, z = beef.position.z - 13 }, { x = 0, y = 0, z = 0 }
deer.look(0, 0)
deer.hub().IsNoDamage = true
key("R", true)
wait(1.2)
screenshot("fire")
-- The town's big cow, then three more led into the same spot, each one to burgers.
local at, achievements = beef.position, find("SteamAchievements")
for grilled = 1, 4 do
  wait_until(function() return achievements.countBeef == grilled end, 15)
  if grilled < 4 then spawn("prefabs/enemies/cow", at) end
end
key("R", false)
assert(not named("Big Cow") and achievements:IsUnlocked("_100_BEEF"))
riding.dismount()

-- Getting off in the air ends the flight.
riding.mount(dragon)
tap("E")
driving.hold({ "Space" }, 1.5)
assert(dragon:get("Animal").fly and find("Rider3rdPerson").IsRidingDragon, "the dragon did not take off")
riding.dismount()
assert(not dragon:get("Animal").fly and not find("Rider3rdPerson").IsRidingDragon, "the dragon flies on alone")

-- On a later visit the switches call the Robo again.
call_robo(false)
