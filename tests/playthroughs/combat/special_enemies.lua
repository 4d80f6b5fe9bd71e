-- The television's channels, the muscle sheep's summons and missiles, and the koala's stare.
local deer, fight = require "lib/deer", require "lib/fight"

launch { scene = "City", seed = 5 }
for _, resident in ipairs(all("EnemyController")) do destroy(resident.object) end
deer.place(30, 0, 90)
local function ahead(name, metres) return spawn("prefabs/enemies/" .. name, { x = 30 + metres, y = 0, z = 0 }) end

-- After its first channel the television takes them in order, and starts over.
local CHANNELS = 5
local tv = ahead("tv_man", 20):get("TVMan")
wait(1)
for _ = 1, CHANNELS do
  local before = tv.currentTVIndex
  wait(3.05)
  assert(tv.currentTVIndex == (before + 1) % CHANNELS, "a channel was skipped or repeated")
end
destroy(tv.object)

-- The muscle sheep summons as its own graph chooses: sheep one or three at a time until 20 enemies are counted, any
-- other kind while there is room.
local boss = ahead("muscle_sheep", 30)
local graph, muscle, manager, parent = boss:get("StateGraph"), boss:get("SheepMuscle"), find("EnemyManager"), find("SpawnParentManager").Enemies
local health = find("DStatus")
deer.hub().IsNoDamage = true  -- sets the stage: the deer outlasts the summoned
local function clear()  -- sets the stage: the summoned are taken away
  for _, summoned in ipairs(parent.children) do destroy(summoned) end
  frames(1)
end
local function summoned() return #all("EnemyController") - 1 end
local function summoning() return graph.state:find("^Summon") ~= nil end
-- `crowd` gives how many sheep to add to the scene first.
local function next_summons(crowd)
  clear()
  if crowd then manager:EnemySpawnAt(boss, "Sheep", crowd()) end  -- sets the stage
  deer.place(boss.position.x - 30, boss.position.z, 90)  -- sets the stage: the sheep comes after the deer again
  -- The deer keeps its distance, so that the sheep's chase ends with it neither near nor far.
  wait_until(function()
    local near = deer.distance(boss.position) < 12
    key("W", near)
    if near then deer.look(deer.bearing(boss.position) + 180) end
    return summoning()
  end, 40)
  key("W", false)
  local counts, before = {}, summoned()
  wait_until(function()
    if summoned() ~= before then table.insert(counts, summoned() - before) before = summoned() end
    return not summoning()
  end, 5)
  return counts
end
local sheep = next_summons()
assert(#sheep == 2 and sheep[1] == 1 and sheep[2] == 3, "sheep came " .. table.concat(sheep, ", "))
muscle.spawnEnemyType = "Rabbit"  -- sets the stage: a muscle sheep that calls rabbits
local rabbits = next_summons()
assert(#rabbits == 2 and rabbits[1] == 1 and rabbits[2] == 1, "rabbits came " .. table.concat(rabbits, ", "))
rabbits = next_summons(function() return 4 end)
assert(#rabbits == 1 and rabbits[1] == 1, "with four about, rabbits came " .. table.concat(rabbits, ", "))
muscle.spawnEnemyType = "Sheep"
local crowded = next_summons(function() return 19 - manager.EnemyCount end)
assert(#crowded == 1 and crowded[1] == 1, "with 19 counted, sheep came " .. table.concat(crowded, ", "))
clear()

-- From afar its missiles wait for the word, then find a deer that stands still; and they go at its death.
local function flying()
  local count = 0
  for _, missile in ipairs(all("SheepMissile")) do count = count + (missile.IsActive and 1 or 0) end
  return count
end
local function loads_missiles(metres)
  -- A load may be under way already: the deer comes once it has gone, so that it meets a fresh one.
  wait_until(function() return #all("SheepMissile") == 0 end, 20)
  deer.place(boss.position.x - metres, boss.position.z, 90)  -- sets the stage: near, or far enough for missiles alone
  wait_until(function() return #all("SheepMissile") > 0 end, 30)
  assert(flying() == 0, "a missile went before the word")
end
local function gone(missiles)
  return function()
    for _, missile in ipairs(missiles) do if alive(missile) then return false end end
    return true
  end
end
loads_missiles(40)
wait_until(function() return flying() == 3 end, 3)
local launched = all("SheepMissile")
deer.hub().IsNoDamage = false
wait_until(function() return health.DeerHP < 100 end, 15)
deer.hub().IsNoDamage = true
wait_until(gone(launched), 15)

boss:get("EnemyController").HP = 1  -- sets the stage: one blow is enough
loads_missiles(3)
local sheep_of_missiles, waited = boss:get("EnemyController"), 0
fight.butt_until(function() return boss.position end, function()
  if alive(sheep_of_missiles) and sheep_of_missiles.HP > 0 then waited = #all("SheepMissile") - flying() return false end
  return true
end, 10)
frames(2)
local left = all("SheepMissile")
assert(waited > 0 and flying() == #left, "the missiles of a fallen sheep stayed in the air")
wait_until(gone(left), 15)

-- The stare misses a deer that keeps running, finds one that stops, and ends once the koala is left alone.
deer.place(42, 0, -90)
deer.hub().IsNoDamage = false
health.DeerHP = 100  -- sets the stage
local koala = ahead("koala", 30):get("EnemyController")
frames(2)
fight.butt_until(function() return koala.object.position end, function() return koala.HP < 100 end, 10)
deer.place(42, 0, -90)  -- sets the stage: the koala glares after a deer that runs off
wait(1.7)
key("W", true)
wait(3.5)
key("W", false)
assert(#all("BeamShot") == 2 and health.DeerHP == 100, "a running deer was caught")
wait_until(function() return health.DeerHP < 100 end, 5)
deer.hub().IsNoDamage = true
wait_until(function() return not find("BeamShot") end, 15)
