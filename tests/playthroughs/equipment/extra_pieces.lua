-- The extra pieces and the two charms lie about the City, in the open or in the secret boxes, and are taken like any
-- other once they are earned.
local deer, equipment, extras = require "lib/deer", require "lib/equipment", require "lib/extras"

extras.launch()
deer.hub().IsNoDamage = true
equipment.unlock_all()
for _, achievement in ipairs { "Town_Musicians_of_Bremen", "The_Trudeer_Show" } do extras.achieve(achievement) end

local function lying(type)
  for _, pickup in ipairs(all("DEquipChanger")) do
    if pickup.EquipType == type then return pickup.object end
  end
end

for _, type in ipairs { "DLC_Chainsaw", "DLC_GatlingGun", "DLC_KoalaBeam", "DLC_KoalaBeam_Holo", "DLC_GoldenGun", "DLC_Sushi",
                        "NoDamage", "MaxPower" } do
  local at = assert(lying(type), type .. " lies nowhere").position
  deer.place(at.x - 4, at.z, 90)
  key("W", true)
  wait_until(function() return equipment.checker().CurrentEquipType == type end, 4)
  key("W", false)
  tap("F")
  wait(0.3)
  assert(equipment.worn() == type, type .. " was not taken")
  equipment.hold("F", 1.1)
  assert(equipment.worn() == "")
end
