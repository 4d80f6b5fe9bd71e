-- For playthroughs with the secret boxes and what they hold.
local deer, equipment = require "lib/deer", require "lib/equipment"

local extras = {}

function extras.launch()
  launch { scene = "City", seed = 3 }
  wait(0.5)
  find("ThrillManager").maxLevel = "E"
  named("Traffic").active = false
end

function extras.achieve(type) find("SteamAchievements"):Unlock(type) end
function extras.is_shut(type) return named(type .. " Box"):get("DLCSecretBox").box.active end

function extras.enemies(type)
  local found = {}
  for _, enemy in ipairs(all("EnemyController")) do
    if enemy.enemyType == type then table.insert(found, enemy) end
  end
  return found
end

function extras.walk_to_box(type)
  local at = named(type .. " Box").position
  deer.place(at.x - 7, at.z, 90)
  key("W", true)
  wait_until(function() return equipment.checker().CurrentEquipType == type end, 4)
  key("W", false)
  frames(3)
end

-- Waits for the sushi ship to come in, then walks across its deck to its switch and takes the helm.
function extras.board_ship()
  local ship = find("DLCShip")
  wait(12)
  local plate = ship.shipSwitch.object.position
  deer.place(plate.x, plate.z + 8, 180)
  deer.run_to(plate, 1.2, 5)
  tap("F")
  wait_until(function() return deer.state() == "Ride" end, 2)
  return ship
end

-- Sits through the cut-scene that a first gun starts.
function extras.take(type)
  extras.walk_to_box(type)
  tap("F")
  wait(0.5)
  wait_until(function() return not find("CityTimelineManager"):IsTimelinePlaying() end, 20)
  assert(equipment.worn():find(type), type .. " was not taken")
end

-- Walks into the tornado's funnel until it throws the creature up, which nothing hurts after that.
function extras.thrown_by_the_funnel()
  local funnel = find("Tornado").object
  deer.hub().IsNoDamage = false
  deer.place(funnel.position.x + 6, funnel.position.z, -90)
  key("W", true)
  wait_until(function()
    deer.look(deer.bearing(funnel.position))
    return deer.hub().DPosition.y > 6
  end, 8)
  key("W", false)
  deer.hub().IsNoDamage = true
end

return extras
