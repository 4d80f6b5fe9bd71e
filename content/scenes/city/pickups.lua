-- Equipment that lies about. The first gun is just ahead of the start, and the heavy ones are far out.
return require "lib/city/pickups" {
  { "DesertEagle", 31.8, -6.2 }, { "AK47", 53.5, -8 }, { "SubMachineGun", -6.5, 20 }, { "Revolver", -30, -6.5 },
  { "Remington", -66.5, 32 }, { "Grenade", 66.5, 45 }, { "RabbitGun", -96, -53.5 }, { "Boots", 6.5, -44 },
  { "Juke", 66.5, -30 }, { "Fish", -30, -172, 0.3 }, { "ChinaHead", 30, -66.5 }, { "ChinaHip", -53.5, -90 },
  { "LA", -66.5, 96 }, { "MiniGun", 66.5, -140 }, { "Rpg", 126.5, 55 }, { "RocketPods", 10, 113.5 },
  { "DLC_Sushi", 86, -163 }, { "DLC_GoldenGun", 74, -163 },
}
