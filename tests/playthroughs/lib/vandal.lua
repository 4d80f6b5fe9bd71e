-- A simple player, who runs at the nearest police or breakable thing with the attack key held.
local deer = require "lib/deer"

local vandal = {}

local POLICE = { Sheep = true, Car_Panda = true, Rabbit = true, SheepMuscle = true }
local NOTICES_POLICE, PATIENCE, REACTION = 12, 9, 0.25  -- metres; seconds; seconds

local function nearest(kind, within, accepts)
  local best
  local here = deer.position()
  for _, candidate in ipairs(all(kind)) do
    local distance = deer.distance(candidate.object.position, here)
    if distance < within and accepts(candidate) then best, within = candidate, distance end
  end
  return best
end

function vandal.nearest_police(within)
  return nearest("EnemyController", within, function(enemy) return enemy.HP > 0 and POLICE[enemy.enemyType] end)
end

local function place_of(thing) return ("%.0f %.0f"):format(thing.object.position.x, thing.object.position.z) end

local given_up = {}
local function nearest_breakable()
  return nearest("ObjectHasHealthBar", math.huge, function(thing) return thing.HP > 0 and not given_up[place_of(thing)] end)
end

local function steer(point, attacking)
  deer.look(deer.bearing(point))
  key("W", true)
  key("R", attacking)
  if deer.state() == "Ragdoll" then tap("Space") end
  wait(REACTION)
end

local function is_standing(target) return alive(target) and target.object.active and target.HP > 0 end

-- Goes for it until it is down, `stop` says so, or patience runs out. Says whether it is down.
function vandal.attack(target, stop, seconds)
  for _ = 1, (seconds or PATIENCE) // REACTION do
    if not is_standing(target) or time_scale() == 0 or (stop and stop()) then break end
    steer(target.object.position, deer.distance(target.object.position) < 16)
  end
  key("W", false)
  key("R", false)
  return not is_standing(target)
end

-- Deals with one thing.
function vandal.play()
  local police = vandal.nearest_police(NOTICES_POLICE)
  if police then return vandal.attack(police, nil, 2) end
  local thing = nearest_breakable()
  local place = place_of(thing)
  given_up[place] = true
  vandal.attack(thing, function()
    if not vandal.nearest_police(NOTICES_POLICE / 2) then return false end
    given_up[place] = nil
    return true
  end)
end

return vandal
