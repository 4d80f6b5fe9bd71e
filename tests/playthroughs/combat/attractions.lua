-- The hamster is knocked out of its wheel, and the rhinos are opened down to the light saber.
local deer, vandal = require "lib/deer", require "lib/vandal"

launch { scene = "City" }
wait(1)

local hamster = spawn("prefabs/residents/hamster_wheel", { x = 0, y = 0, z = -30 }).children[3]
local at, ahead = hamster.position, hamster.forward
deer.place(at.x + ahead.z * 3, at.z - ahead.x * 3, math.deg(math.atan(-ahead.z, ahead.x)), 0.2)
wait(0.5)
key("R", true)
wait_until(function() return hamster:get("HamsterHasHealthBar").hasBreak end, 3)
key("R", false)
strip("hamster", 6, 1.1)
assert(hamster.tag == "Grabbable" and hamster:get("Rigidbody"))
assert(hamster.parent:get("AutoRotate").RotationSpeed.x == 0)

local function newest_rhino()
  local line = all("RhinoHasHealthBar")
  return line[#line]
end

destroy(named("Light Saber"))  -- the one on the pier
at = named("Rhino Total").position
deer.place(at.x - 3.2, at.z - 3.2, 45, 0.2)
wait(0.5)
-- Each rhino is butted open, down to the smallest, which holds the saber.
for generation = 1, 5 do
  assert(vandal.attack(newest_rhino(), nil, 60), "generation " .. generation - 1 .. " held")
  wait_until(function() return newest_rhino().Generation == generation end, 2)
  assert(newest_rhino().Durability == 2 ^ generation and not named("Light Saber"), "generation " .. generation .. " is wrong")
end
assert(vandal.attack(newest_rhino(), nil, 60), "the last one held")
assert(find("SteamAchievements"):IsUnlocked("Rhinosaber"))
wait(1.2)
assert(named("Light Saber"))
screenshot("rhinos")
