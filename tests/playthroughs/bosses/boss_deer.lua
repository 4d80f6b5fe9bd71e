-- From the future city's gate to the top of the tower: the fight is lost by standing still, retried, and won.
local boss_deer, deer, zones = require "lib/boss_deer", require "lib/deer", require "lib/zones"

local ARENA, health, skip = boss_deer.ARENA, boss_deer.health, boss_deer.skip

launch { scene = "City Future", seed = 3 }
wait(1)
assert(named("Hologram") and not zones.of("BossDeer"), "the gate is open too soon")
find("ThrillManager"):SetDisasterLV("A")
skip()
wait(0.2)
assert(not named("Hologram"), "the dog stays in the open gate")
zones.enter("BossDeer")
screenshot("gate")
tap("F")
zones.arrive(ARENA, 15)
skip()

wait(0.5)
assert(named("First Bar") and not named("Boss Bar"), "only the first deer has a bar yet")
wait_until(function() return deer.state() == "Dead" end, 120)
assert(named("DesertEagle Pickup") and #all("DEquipChanger") == 1, "it drops one gun, however often it shoots")
for attempt = 2, 6 do
  find("DStatus"):ChangeHP(-1000)  -- sets the stage: the first loss was the boss's own, the later ones come quicker
  wait(2)
  tap("Escape")
  wait_until(function() return find("BossDeerManager") and find("BossDeerManager").hCount == attempt end, 10)
  zones.arrive(ARENA)
  skip()
  assert(find("DStatus").MaxHP == (attempt > 3 and 30 * attempt or 100), "the wrong hearts at attempt " .. attempt)
end

-- Shot at with its own gun while it walks, it flips away.
local tenth = named("Tenth Deer")
local function doing() return tenth:get("StateGraph").state end
boss_deer.take_dropped_gun()
deer.place(0, -22, 0, 0)
wait_until(function() return doing() == "Stalk" and deer.distance(tenth.position) > 8 end, 10)
boss_deer.aim_at(tenth)
key("R", true)
wait_until(function() return doing() == "Dodge" end, 1)
key("R", false)

boss_deer.fight_until_cut_scene()
assert(health("Tenth Deer") == 50, "the first deer stands up with half of its health")
skip()
wait(0.2)
assert(health("Eleventh Deer") == 100 and named("Boss Bar"), "the second deer comes even when its entrance is skipped")
screenshot("pair")
boss_deer.fight_until_cut_scene()
assert(health("Tenth Deer") == 0 and health("Eleventh Deer") == 0, "the fight ends before both are down")
assert(find("Katana") or find("Lightsaber"), "the first to fall keeps its sword")
skip()
zones.arrive("City Future BossDeer 2")
