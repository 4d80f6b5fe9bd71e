-- The television's channels, the muscle sheep's summons and missiles, and the koala's stare.
local deer = require "lib/deer"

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

-- Sheep come one or three at a time until 20 enemies are counted; any other kind while there is room.
local boss = ahead("muscle_sheep", 25)
boss:get("StateGraph").enabled = false
local muscle, manager, parent = boss:get("SheepMuscle"), find("EnemyManager"), find("SpawnParentManager").Enemies
local function summons(kind, event)
  local before = #parent.children
  muscle.spawnEnemyType = kind
  muscle[event](muscle)
  return #parent.children - before
end
assert(summons("Sheep", "_SheepSpawn") == 1 and summons("Sheep", "_SheepSpawn2") == 3)
assert(summons("Rabbit", "_SheepSpawn2") == 1 and summons("Rabbit", "_SheepSpawn") == 0)
manager:EnemySpawnAt(boss, "Sheep", 19 - manager.EnemyCount)
assert(summons("Sheep", "_SheepSpawn") == 1 and summons("Sheep", "_SheepSpawn2") == 0)
for _, summoned in ipairs(parent.children) do destroy(summoned) end

-- Missiles wait for the word, or for their sheep's death.
local function flying()
  local count = 0
  for _, missile in ipairs(all("SheepMissile")) do count = count + (missile.IsActive and 1 or 0) end
  return count
end
muscle:_SheepMissileSpawn()
wait(0.5)
assert(flying() == 0)
muscle:_SheepMissileGo()
muscle:_SheepMissileSpawn()
assert(flying() == 1)
boss:get("EnemyController"):Die(false)
frames(2)
assert(flying() == 2)
local health = find("DStatus")
wait_until(function() return not find("SheepMissile") end, 8)
assert(health.DeerHP < 100, "no missile found a deer that stood still")

-- The stare misses a deer that keeps running, finds one that stops, and ends once the koala is left alone.
deer.place(42, 0, -90)
health.DeerHP = 100
local koala = ahead("koala", 30):get("EnemyController")
frames(2)
koala:GetDamage(1)
wait(1.7)
key("W", true)
wait(3.5)
key("W", false)
assert(#all("BeamShot") == 2 and health.DeerHP == 100, "a running deer was caught")
wait_until(function() return health.DeerHP < 100 end, 5)
deer.hub().IsNoDamage = true
wait_until(function() return not find("BeamShot") end, 15)
