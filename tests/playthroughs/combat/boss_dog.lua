-- The gate is shut until level A. Then the boss is beaten with the antlers alone: cars, switches, and the dog.
local achieved, boss_dog, deer, zones = require "lib/achieved", require "lib/boss_dog", require "lib/deer", require "lib/zones"

launch { scene = "City", seed = 1 }
wait(1)
zones.enter("BossDog")
assert(find("UIManager").CautionZone_Dog.object.active and not named("Dog Sit") and not find("BossDog"))
find("SaveDataManager"):Save("ReachedLV_A", true)
quit()

-- Standing still is fatal, and the retry finds the dog seated again.
launch { scene = "City", seed = 1 }
wait(1)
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

boss_dog.break_an_arm()
assert(health.HP <= 60 and health.HP > 39, "an arm is worth 20 for its car and 20 for its switch")
-- It reels rather than finish the blow that it was throwing.
local moves = boss.object:get("StateGraph")
wait_until(function() return moves.state == "D_Hit" end, 0.5)
boss_dog.break_an_arm()
assert(math.abs(health.HP - 20) < 0.1)
boss_dog.watch_fall("fall")
boss_dog.finish()
strip("end", 6, 0.6)
assert(health.HP == 0 and achieved("Town_Musicians_of_Bremen") and named("Dog Body") and not find("BossDogOnly"))
