-- Shots and crashes play their impacts from the pools: a ricochet where a shot hurts nothing, a splat where it hurts
-- an enemy, and a burst where a car hits a wall. Each goes back to its pool once its particles have gone.
local deer, driving, equipment = require "lib/deer", require "lib/driving", require "lib/equipment"

launch { scene = "City", seed = 2 }
find("ThrillManager").maxLevel = "E"
named("Traffic").active = false
deer.hub().IsNoDamage = true
wait(2)

local function playing(pool)
  local count = 0
  for _, impact in ipairs(named("EffectsParent").children) do
    if impact.active and impact.name:find(pool) then count = count + 1 end
  end
  return count
end

local function assert_played(pool, deed)
  key(deed, true)
  wait_until(function() return playing(pool) > 0 end, 3)
  screenshot(pool)
  key(deed, false)
  wait_until(function() return playing(pool) == 0 end, 4)
end

-- A statue by the time gate, which no shot can break.
deer.place(100, -75, 240)
equipment.take("revolver")
deer.aim_at({ x = 95.2, y = 1.2, z = -77.75 })
assert_played("Ricochet", "R")

-- A sheep of the police is put in the way (the stage); the revolver does the rest.
find("EnemyManager"):EnemySpawnAt(named("Spawn 3"), "Sheep", 1)
local sheep = find("EnemyController").object
for _, enemy in ipairs(all("EnemyController")) do
  if enemy.enemyType == "Sheep" then sheep = enemy.object end
end
deer.place(sheep.position.x, sheep.position.z - 8, 0)
key("R", true)
wait_until(function()
  if alive(sheep) then deer.aim_at({ x = sheep.position.x, y = sheep.position.y + 0.8, z = sheep.position.z }) end
  return playing("BloodSplats") > 0
end, 5)
key("R", false)
wait_until(function() return playing("BloodSplats") == 0 end, 4)

equipment.hold("F", 1.1)
driving.park("large_car", 30, 64, 180)
driving.board()
assert_played("VehicleCollision", "W")
