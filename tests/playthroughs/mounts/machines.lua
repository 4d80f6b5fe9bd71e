-- The Robo walks, runs, turns with the camera and jumps; one cow flies on milk, and the other is driven.
local deer, driving = require "lib/deer", require "lib/driving"

local function board(name, x, y)
  spawn("prefabs/vehicles/city/" .. name, { x = x, y = y, z = 0 })
  deer.place(x + 2.1, 0)
  tap("F")
  assert(deer.state() == "Ride", "did not board " .. name)
  return find("DVehicleController").object
end

local function travelled(object, keys)
  local from = object.position
  driving.hold(keys, 3)
  return object.position.z - from.z
end

launch { scene = "Proving Ground" }
local robo = board("robo", 0, 3)
wait(1)
local walked, ran = travelled(robo, { "W" }), travelled(robo, { "W", "Left Shift" })
assert(walked > 14 and ran > 1.5 * walked, ("walked %.1f m and ran %.1f m"):format(walked, ran))
screenshot("robo")
deer.look(90)
wait_until(function() return robo.forward.z > 0.98 end, 2)
driving.hold({ "Space" }, 0.6)
assert(robo.position.y < 2.7, "it did not crouch")
wait_until(function() return robo.position.y > 8 end, 2)
wait(3)
assert(math.abs(robo.position.y - 3) < 0.2 and robo:get("Stepper").DockedLegs == 4, "it did not land on its feet")
key("R", true)
wait(0.35)
screenshot("robo_firing")
assert(named("Cannons"):get("DEquip_Gun").lastFiredTime > 0, "it did not fire")
key("R", false)
driving.get_off()

local cow = board("milk_cow", -50, 0)
deer.look(0, 35)
key("W", true)
wait_until(function() return cow.position.y > 3 and cow.position.z > 30 end, 6)
screenshot("milk_cow")
key("W", false)
frames(2)
assert(not cow:get("CowMilkController").isMilkActive)
wait_until(function() return cow.position.y < 0.3 end, 8)
driving.get_off()

local car = board("cow_car", -100, 0.5)
local plain, milked = travelled(car, { "W" }), travelled(car, { "W", "Q" })
assert(plain > 30 and milked > 80, ("drove %.1f m and then %.1f m"):format(plain, milked))
screenshot("cow_car")
driving.get_off()
