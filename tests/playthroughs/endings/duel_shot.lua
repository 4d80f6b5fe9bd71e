-- The duel is won by reading the boss, slowly, on each device; shooting him leads to the credits.
local duel = require "lib/duel"

local PAD = { Quick = "dpleft", Heavy = "dpright", Guard = "dpup" }
local devices = {
  duel.press,
  function(command) pad(PAD[command], 1) frames(2) pad(PAD[command], 0) end,
  function(command) finger_tap(named(command)) end,
}

local function choose_to_shoot()
  local reign = duel.choose("Shoot")
  wait(1)
  tap("Escape")
  return reign
end

launch { scene = duel.SCENE, seed = 3 }
wait_until(function() return named("Player") end, 34)
wait(12)
local player, boss = duel.fighter("Player"), duel.fighter("Boss")
assert(player.HP == 100 and boss.coolTimeLeft == 0, "the boss attacked unprovoked")

local health = player.HP
duel.win(0.9, devices, function(before, exchanges)
  assert(boss.HP == before - 10 and player.HP == health, "the right answer did not win exchange " .. exchanges)
end)

local reign = choose_to_shoot()
assert(reign.time < 2, "an ending that was never seen was skipped")
wait_until(function() return named("End Buttons") end, 72)
assert(find("SteamAchievements"):IsUnlocked("_13th_Deer"))
screenshot("credits")
quit()

launch { scene = duel.SCENE }
duel.skip_opening()
duel.manager():DebugCommandSucceed()
tap("Escape")
reign = choose_to_shoot()
assert(reign.time >= 65 and reign.time < 66, "an ending that was seen could not be skipped")
wait_until(function() return named("End Buttons") end, 6)
