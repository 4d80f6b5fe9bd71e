-- What chests hold: the ordinary equipment, and the advanced pieces that come with a reward.
local pickups = {}
for _, row in ipairs(require "lib/equipment/catalogue") do pickups[row.type] = row.pickup end

return {
  pickups = pickups,
  DropEquipList = {
    "DesertEagle", "Revolver", "AK47", "SubMachineGun", "Remington", "Grenade", "RabbitGun", "Fish", "P01", "SMG02", "Boots",
    "Juke", "ChinaHead", "ChinaHip",
  },
  DropEquipProList = { "MiniGun", "Rpg", "RocketPods", "GLA01", "GAT01", "SG01", "FT01", "DMR01", "LMG01", "EG01", "LA", "FlightUnit" },
}
