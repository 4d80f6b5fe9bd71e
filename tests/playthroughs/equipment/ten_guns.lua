-- Ten guns fire together, throw a limp creature backwards, and come off last first.
local deer, equipment = require "lib/deer", require "lib/equipment"

launch { scene = "Range" }
wait(1)
equipment.take_all(equipment.TEN_GUNS)
local guns = all("DEquip_Gun")
assert(#guns == 10 and not named("Antlers"))
wait(0.5)
assert(named "UnequipButton" and not named "EquipButton")

key("R", true) wait(1.2)
screenshot("ten_guns")
key("R", false) frames(2)
local last = {}
for index, gun in ipairs(guns) do
  assert(gun.lastFiredTime > 1, gun.object.name .. " did not fire")
  last[index] = gun.lastFiredTime
end
wait(1)
for index, gun in ipairs(guns) do assert(gun.lastFiredTime == last[index], gun.object.name .. " went on") end

-- One that is worn already moves to the end; one that is taken under fire joins in, and stops when it is dropped.
equipment.take("assault_rifle")
assert(equipment.worn():match("^Revolver .* AK47$") and #all("DEquip_Gun") == 10)
key("R", true)
equipment.take("fish") wait(0.2)
local fish = named("Fish"):get("DEquip_Gun")
assert(fish.lastFiredTime > 0)
equipment.hold("F", 2.1)
key("R", false)
assert(equipment.worn():match("GLA01$") and not fish.IsUsing)

deer.place(0, -20, 0)
deer.look(0, 0) wait(0.2)
tap("E") wait(0.1)
assert(deer.state() == "Ragdoll")
local from = deer.hub().DPosition.z
equipment.hold("R", 1.5)
assert(deer.hub().DPosition.z < from - 10, "the recoil should throw it")
