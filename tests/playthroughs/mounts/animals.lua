-- Each animal is mounted, ridden, turned, jumped and left.
local deer, riding = require "lib/deer", require "lib/riding"

launch { scene = "Proving Ground" }
for _, name in ipairs { "horse", "zebra", "cow", "raccoon" } do
  local animal = spawn("prefabs/mounts/" .. name, { x = 0, y = 0, z = -50 })
  riding.mount(animal)
  key("W", true)
  wait_until(function() return animal.position.z > -20 end, 5)
  assert(deer.distance(animal.position) < 2.5, name .. " left the creature behind")
  key("W", false)
  key("D", true)
  wait_until(function() return animal.forward.x > 0.95 end, 2)
  screenshot(name)
  tap("Space")
  wait_until(function() return animal.position.y > 0.8 end, 1)
  key("D", false)
  wait_until(function() return animal:get("Animal").stand end, 4)
  riding.dismount()
  destroy(animal)
end

-- Leaving the raccoon before its trick leaves the creature visible.
riding.mount(spawn("prefabs/mounts/raccoon", { x = 50, y = 0, z = 0 }))
riding.dismount()
wait(1)
assert(named("DeerMesh") and not named("Person"))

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
