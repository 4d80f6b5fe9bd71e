-- What is worn survives a quit and the rewarded retry, but not death.
local deer, equipment = require "lib/deer", require "lib/equipment"

local function start()
  launch { scene = "Range" }
  wait(0.5)
end

local function retry(button)
  local old = deer.hub()
  find("DStatus"):KillDeer()
  wait(3)
  click(assert(named(button), button))
  wait_until(function() return not alive(old) and deer.hub() end, 10)
  wait(1.5)
end

start()
equipment.take_all { "boots", "revolver", "halo", "key" }
assert(equipment.worn() == "Boots Revolver NoDamage" and find("SaveDataManager"):Load("KeyCount") == 1)
quit()
start()
assert(equipment.worn() == "Boots Revolver NoDamage" and deer.hub().IsNoDamage and not named("Antlers"))
equipment.hold("R", 0.1)
assert(find("Projectile"))

retry("Retry")
assert(equipment.worn() == "" and named("Antlers"))

equipment.take_all { "fish", "jukebox" }
retry("WeaponSaveButton")
assert(equipment.worn() == "Fish Juke")

find("DStatus"):KillDeer() frames(2)
quit()
start()
assert(equipment.worn() == "")

-- Entries that make no sense are skipped.
local old = deer.hub()
find("SaveDataManager"):Save("EquipedItemIndex", { "AK47", "Key", "Trombone", "AK47", 99, "Other", "Boots" })
find("DStatus"):KillDeer() wait(0.2)
tap("Escape")
wait_until(function() return not alive(old) and deer.hub() end, 10)
wait(0.2)
assert(equipment.worn() == "AK47 Boots")
