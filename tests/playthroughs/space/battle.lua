-- The whole battle is fought with the keys, dying and trying again if need be, and ends in the hospital.
local deer = require "lib/deer"

local function manager() return find("SpaceManager") end
local function cutscene() return find("CityTimelineManager").currentTimeline end

local seen, shot_down = {}, {}

local function nearest_enemy()
  local best, least = nil, math.huge
  for _, enemy in ipairs(all("EnemyController")) do
    seen[enemy.enemyType] = true
    local distance = deer.distance(enemy.object.position)
    if distance < least then best, least = enemy, distance end
  end
  return best
end

-- Circles whoever is nearest with the antlers firing, and turns round now and then.
local function fight(turn)
  local enemy, left = nearest_enemy(), turn // 10 % 2 == 0
  deer.look(enemy and deer.bearing(enemy.object.position) or 0, 2)
  key("R", enemy ~= nil and turn % 7 ~= 0)
  key("A", enemy ~= nil and left)
  key("D", enemy ~= nil and not left)
  if deer.state() == "Ragdoll" then tap("Space") end
  local kind = enemy and enemy.enemyType
  wait(0.2)
  if enemy and not alive(enemy) then shot_down[kind] = true end
end

launch { scene = "Space", seed = 3 }
wait_until(cutscene, 1)
wait_until(function() return not cutscene() end, 20)

for turn = 1, 3000 do
  if cutscene() then break end
  fight(turn)
  if deer.state() == "Dead" then
    local hearts = manager().hCount
    wait(2)
    tap("Escape")
    wait_until(function() return manager() and manager().hCount == hearts + 1 end, 10)
    wait(1)
    if cutscene() then tap("Escape") end
    wait_until(function() return not cutscene() end, 2)
  end
end
for _, kind in ipairs { "Sheep", "Bear", "Walker", "Sheep_Muscle", "Koala", "Saru", "Deer_Future", "Dog" } do
  assert(seen["You_" .. kind], kind .. " never came")
end
assert(shot_down.You_Sheep and shot_down.You_Koala, "the antlers shot nothing down")

assert(cutscene().object.name == "Sunrise")
wait(1)
tap("Escape")
assert(cutscene().time < 2, "the ending was skipped before it had ever been seen")
wait_until(function() return scene() == "Hospital" end, 25)
