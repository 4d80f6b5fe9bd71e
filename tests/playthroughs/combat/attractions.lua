-- The hamster is knocked out of its wheel, and the rhinos are opened down to the light saber.
local deer = require "lib/deer"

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
key("R", true)
wait_until(function() return newest_rhino().Generation == 1 end, 3)
key("R", false)
for generation = 1, 5 do
  wait(1)
  local rhino = newest_rhino()
  assert(rhino.Generation == generation and rhino.Durability == 2 ^ generation and not named("Light Saber"))
  rhino:GetDamage(100 * rhino.Durability)
end
wait(1.2)
assert(named("Light Saber"))
screenshot("rhinos")
