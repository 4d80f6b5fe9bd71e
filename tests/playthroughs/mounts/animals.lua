-- Each animal is mounted, ridden, turned, jumped and left, with the creature's guns on its head and boots on its feet.
local deer, riding, equipment = require "lib/deer", require "lib/riding", require "lib/equipment"

local function worn_by_rider()
  local mount = named("Head Mount")
  return mount and mount.parent.name == "Rider Crown" and deer.distance(mount.position, named("Rider Crown").position) < 0.01
    and named("Rider LeftFoot Boot") and not named("Hoof LeftFoot Boot")
end

launch { scene = "Proving Ground" }
equipment.take_all { "assault_rifle", "rail_rifle", "boots" }
for _, name in ipairs { "horse", "zebra", "cow", "raccoon" } do
  local animal = spawn("prefabs/mounts/" .. name, { x = 0, y = 0, z = -50 })
  riding.mount(animal)
  assert(worn_by_rider() and not named("Rider Antlers"), "the rider does not wear the equipment")
  key("W", true)
  wait_until(function() return animal.position.z > -20 end, 5)
  assert(deer.distance(animal.position) < 2.5, name .. " left the creature behind")
  local stripes = name == "zebra" and find("ZebraSkin")
  if stripes then
    local from = stripes.currentOffset
    wait(0.2)
    local moved = (from - stripes.currentOffset) % 0.35
    assert(math.abs(stripes.speed + 0.1) < 1e-6 and math.abs(moved - 0.01) < 0.002, "the stripes do not run with the zebra")
  end
  key("W", false)
  key("D", true)
  wait_until(function() return animal.forward.x > 0.95 end, 2)
  screenshot(name)
  tap("Space")
  wait_until(function() return animal.position.y > 0.8 end, 1)
  key("D", false)
  wait_until(function() return animal:get("Animal").stand end, 4)
  riding.dismount()
  assert(named("Head Mount").parent.name == "Deer Crown" and named("Hoof LeftFoot Boot"), "the equipment stayed in the saddle")
  if stripes then assert(math.abs(stripes.speed + 0.005) < 1e-6, "the stripes still run") end
  destroy(animal)
end

-- Leaving the raccoon before its trick leaves the creature visible.
riding.mount(spawn("prefabs/mounts/raccoon", { x = 50, y = 0, z = 0 }))
riding.dismount()
wait(1)
assert(named("DeerMesh") and not named("Person"))

-- Mount does nothing while a photograph is taken, and takes an upright creature into the saddle.
local pony = spawn("prefabs/mounts/horse", { x = 110, y = 0, z = 0 })
deer.place(111.4, 0)
wait_until(function() return find("Rider3rdPerson").CanMount end, 2)
tap("V") wait(0.5)
tap("F") wait(0.5)
assert(deer.state() == "Photo" and not pony:get("Mountable").Mounted, "it mounted from a photograph")
tap("V") wait(0.5)
key("Left Shift", true)
wait_until(function() return deer.state() == "Human" end, 2)
wait_until(function() return find("Rider3rdPerson").CanMount end, 2)
tap("F")
key("Left Shift", false)
wait_until(function() return find("Rider3rdPerson").IsRiding end, 2)
riding.dismount()
destroy(pony)

-- Being moved away while half in the saddle ends the mounting.
local horse = spawn("prefabs/mounts/horse", { x = 80, y = 0, z = 0 })
deer.place(81.4, 0)
tap("F")
assert(deer.state() == "Ride")
deer.hub():SetPosition_Air()
wait(1)
assert(deer.state() == "Normal" and not horse:get("Mountable").Mounted and deer.position().y > 900)

-- A pause holds a galloping animal still, and it runs on afterwards.
deer.place(0, 0)
riding.mount(horse)
key("W", true)
wait(1)
tap("Escape")
wait(0.3)
local paused_at = horse.position
wait(1)
assert(time_scale() == 0 and deer.distance(paused_at, horse.position) < 0.01)
tap("Escape")
wait_until(function() return deer.distance(paused_at, horse.position) > 10 end, 3)

-- Attack butts what stands ahead, with the horns out only while the head is down.
key("W", false)
wait_until(function() return horse:get("Animal").stand end, 4)
local ahead = horse.forward
local crate = spawn("prefabs/city/props/crate", { x = horse.position.x + 2.5 * ahead.x, y = horse.position.y, z = horse.position.z + 2.5 * ahead.z })
local crate_health = crate:get("ObjectHasHealthBar")
local full = crate_health.HP
frames(2)
assert(not named("Butt"))
tap("R")
wait_until(function() return named("Butt") end, 0.5)
wait(0.6)
assert(not named("Butt") and (not alive(crate) or crate_health.HP < full), "the butt missed the crate")

-- Dying in the saddle drops the creature off the animal.
riding.dismount()
local zebra = spawn("prefabs/mounts/zebra", { x = -40, y = 0, z = 0 })
riding.mount(zebra)
key("W", true)
wait(1)
find("DStatus"):KillDeer()
strip("died_riding", 6, 0.3)
key("W", false)
assert(deer.state() == "Dead" and not find("Rider3rdPerson").IsRiding and not zebra:get("Mountable").Mounted, "death did not end the ride")
assert(named("Rider").parent == deer.hub().HeadControllerScript.object.parent, "the rider stayed on the animal")
assert(find("SteamAchievements"):IsUnlocked("God_Disguised_as_a_Cow"), "riding the cow earned nothing")
