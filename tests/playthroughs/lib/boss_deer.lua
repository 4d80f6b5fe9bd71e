-- Fighting the two boss deer on top of the future's tower.
local deer = require "lib/deer"

local boss_deer = { ARENA = "City Future BossDeer" }

function boss_deer.playing() return find("CityTimelineManager"):IsTimelinePlaying() end

-- Waits for a cut-scene, and skips it.
function boss_deer.skip()
  wait_until(boss_deer.playing, 3)
  wait(0.3)
  tap("Escape")
  wait_until(function() return not boss_deer.playing() end, 2)
end

function boss_deer.health(name) return named(name):get("EnemyController").HP end
function boss_deer.aim_at(boss) deer.aim_at { x = boss.position.x, y = 1.6, z = boss.position.z } end

-- Circles whichever is still up, at a distance that one walking after the deer takes a while to close, and fires.
local function fight(pressing)
  local target = boss_deer.health("Tenth Deer") > 0 and named("Tenth Deer") or named("Eleventh Deer")
  local distance = deer.distance(target.position)
  boss_deer.aim_at(target)
  key("S", distance < 10)
  key("W", distance > 18)
  key("D", true)
  key("R", pressing)
  if deer.state() == "Ragdoll" then tap("Space") end
  wait(0.1)
end

-- Fights until a cut-scene interrupts: the first deer's fall, or the end of both.
function boss_deer.fight_until_cut_scene()
  for beat = 1, 1500 do
    assert(deer.state() ~= "Dead", "the fight is lost")
    if boss_deer.playing() then break end
    fight(beat % 15 > 0)
  end
  for _, name in ipairs { "W", "S", "D", "R" } do key(name, false) end
end

-- Takes the gun that the first deer drops, from wherever it lies.
function boss_deer.take_dropped_gun()
  wait_until(function() return named("DesertEagle Pickup") end, 10)
  deer.run_to(named("DesertEagle Pickup").position, 1, 5)
  tap("F")
end

return boss_deer
