-- The battle in orbit, fought with the keys: circling whoever is nearest with the antlers firing.
local deer = require "lib/deer"

local space = {}

function space.manager() return find("SpaceManager") end
function space.cutscene() return find("CityTimelineManager").currentTimeline end

-- Sits through the arrival.
function space.arrive()
  wait_until(space.cutscene, 1)
  wait_until(function() return not space.cutscene() end, 20)
end

local function nearest_enemy(seen)
  local best, least = nil, math.huge
  for _, enemy in ipairs(all("EnemyController")) do
    seen[enemy.enemyType] = true
    local distance = deer.distance(enemy.object.position)
    if distance < least then best, least = enemy, distance end
  end
  return best
end

-- One beat of the fight; it turns round now and then.
local function fight(turn, seen, shot_down)
  local enemy, left = nearest_enemy(seen), turn // 10 % 2 == 0
  deer.look(enemy and deer.bearing(enemy.object.position) or 0, 2)
  key("R", enemy ~= nil and turn % 7 ~= 0)
  key("A", enemy ~= nil and left)
  key("D", enemy ~= nil and not left)
  if deer.state() == "Ragdoll" then tap("Space") end
  local kind = enemy and enemy.enemyType
  wait(0.2)
  if enemy and not alive(enemy) then shot_down[kind] = true end
end

-- Takes the next heart and skips what a retry shows again.
local function retry()
  local hearts = space.manager().hCount
  wait(2)
  tap("Escape")
  wait_until(function() return space.manager() and space.manager().hCount == hearts + 1 end, 10)
  wait(1)
  if space.cutscene() then tap("Escape") end
  wait_until(function() return not space.cutscene() end, 2)
end

-- Fights, dying and trying again if need be, until the ending's cut-scene, taking a picture after half a minute and
-- calling `watch`, when given, after every beat. Gives the kinds of enemy that came, and those that the antlers shot
-- down.
function space.fight_to_the_end(picture, watch)
  local seen, shot_down = {}, {}
  for turn = 1, 3000 do
    if space.cutscene() then break end
    fight(turn, seen, shot_down)
    if watch then watch() end
    if turn == 150 and picture then screenshot(picture) end
    if deer.state() == "Dead" then retry() end
  end
  for _, name in ipairs { "R", "A", "D" } do key(name, false) end
  return seen, shot_down
end

return space
