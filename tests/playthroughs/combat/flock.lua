-- A hundred police sheep, in flocks of twenty, run at a deer with ten guns: counting them earns an achievement.
local deer, equipment, human = require "lib/deer", require "lib/equipment", require "lib/human"

local ROAD = { x = 30, z = 0 }  -- an open stretch of road, facing east along it
local FLOCKS, FLOCK = 5, 20

human.launch()
deer.place(ROAD.x, ROAD.z, 90)
equipment.take_all(equipment.TEN_GUNS)
local achievements = find("SteamAchievements")

local function nearest_sheep()
  local best, least = nil, math.huge
  for _, enemy in ipairs(all("EnemyController")) do
    local distance = enemy.enemyType == "Sheep" and enemy.HP > 0 and deer.distance(enemy.object.position)
    if distance and distance < least then best, least = enemy, distance end
  end
  return best
end

for flock = 1, FLOCKS do
  for i = 1, FLOCK do
    spawn("prefabs/enemies/sheep", { x = ROAD.x + 14 + i % 5 * 1.5, y = 0, z = ROAD.z - 4 + i // 5 * 2 })
  end
  wait_until(function()
    local sheep = nearest_sheep()
    key("R", sheep ~= nil)
    if sheep then deer.aim_at(sheep.object.position) end
    return achievements.countSheep >= flock * FLOCK
  end, 30)
  key("R", false)
  if flock == 1 then screenshot("flock") end
end
assert(achievements:IsUnlocked("Counting_Sheep"), "a hundred sheep went uncounted")
