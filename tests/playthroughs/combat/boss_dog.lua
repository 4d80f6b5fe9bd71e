-- The gate is shut until level A. Then the boss is beaten with the antlers alone: cars, switches, and the dog.
local achieved, boss_dog, deer, zones = require "lib/achieved", require "lib/boss_dog", require "lib/deer", require "lib/zones"

launch { scene = "City", seed = 1 }
wait(1)
zones.enter("BossDog")
assert(find("UIManager").CautionZone_Dog.object.active and not named("Dog Sit") and not find("BossDog"))

-- Standing still is fatal, and the retry finds the dog seated again.
boss_dog.reach_level_a()
find("DStatus").Durability = 0.5
boss_dog.challenge()
wait(0.5) tap("Escape")
wait_until(function()
  if deer.state() == "Ragdoll" then tap("Space") end
  return deer.state() == "Dead"
end, 120)
wait(3) tap("Escape") frames(5)
zones.arrive("City")
assert(deer.state() == "Normal" and not find("BossDog"))

find("DStatus").Durability = 1000
boss_dog.challenge()
zones.watch_cutscene("entrance", 1.1)

local boss = find("BossDog")
local health = boss.object:get("EnemyController")
deer.aim_at({ x = 0, y = 8, z = boss.object.position.z })
strip("fight", 12, 0.7)

-- Lured off, it fells its sheep for the splits; left then, it hides its bar, calls its arms in, gets up where it
-- did them and goes back to its post, where the sheep is on its feet again. Come back, and the bar shows its health.
local post, bar = named("Boss Dog").position, find("BossHPManager")
local function from_post() return math.sqrt((boss.object.position.x - post.x) ^ 2 + (boss.object.position.z - post.z) ^ 2) end
local function stand_at(z)
  wait_until(function()
    if deer.state() == "Ragdoll" then tap("Space") end
    return deer.state() == "Normal"
  end, 10)
  deer.place(post.x, post.z + z)
end
stand_at(-45)
wait_until(function() return from_post() > 10 end, 40)
local sheep, legs = boss_dog.fell_a_sheep(), boss.object:get("NavMeshAgent")
assert(boss.object:get("StateGraph").state == "Down", "a sheep gave way and the dog stood")
stand_at(-130)
wait_until(function() return boss.isIdleFar end, 2)
assert(not bar.BossHPObject.active and not named("Way"), "the bar or an arm stays out")
local splits = boss.object.position
wait(1.5)
assert(deer.distance(splits, boss.object.position) < 0.2, "it walks off in the splits")
wait_until(function() return from_post() < 2 end, 40)
-- The sheep is up again three seconds after it fell, which a quick dog may beat.
wait_until(function() return sheep.canDestroy end, 3)
stand_at(-30)
wait_until(function() return not boss.isIdleFar end, 2)
assert(bar.BossHPObject.active and bar.energyBar.valueCurrent == math.floor(health.HP), "the bar is back with the wrong health")

boss_dog.break_an_arm()
-- It yelps standing still, and then does not sit out the rest of the long punch that lost it the arm.
assert(legs.isStopped, "it walks on while it yelps")
wait_until(function() return not legs.isStopped and not boss.object:get("StateGraph").state:find("Long") end, 2)
assert(health.HP <= 60 and health.HP > 39, "an arm is worth 20 for its car and 20 for its switch")
boss_dog.break_an_arm()
assert(math.abs(health.HP - 20) < 0.1)
boss_dog.watch_fall("fall")
-- Down for good, it no longer does the splits: its sheep feet take butts without giving way.
boss_dog.butt_a_sheep()
for _, box in ipairs(all("BossDogHitBox")) do
  if box.hitType == "Sheep" then assert(box.HP == 100 and box.canDestroy, "a sheep still gives way once the dog is down") end  -- reads only
end
assert(boss.object:get("StateGraph").state == "Dead", "a felled sheep got the dog up again")
boss_dog.finish()
strip("end", 6, 0.6)
assert(health.HP == 0 and achieved("Town_Musicians_of_Bremen") and named("Dog Body") and not find("BossDogOnly"))
