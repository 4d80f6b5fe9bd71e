-- How the boss of the duel chooses its commands, at a health that is held still.
local duel = require "lib/duel"

local function own_commands(health, count)
  local used, last, run = {}, nil, 0
  for _ = 1, count do
    wait_until(function() return not duel.telegraphed() end, 5)
    duel.manager():SetHP(health)
    local command = wait_until(duel.telegraphed, 10)
    run = command == last and run + 1 or 1
    assert(run < 3, command .. " came three times in a row")
    used[command], last = true, command
  end
  return used
end

launch { scene = duel.SCENE, seed = 2 }
duel.skip_opening()

-- Nearly beaten, it knows every answer. Its own timer is kept out of the way.
duel.manager().AttackInterval = 1000
duel.await_stamina()
duel.press("Guard")
wait(9)
for command, answer in pairs { Quick = "Guard", Heavy = "Quick", Guard = "Heavy" } do
  duel.manager():SetHP(20)
  duel.press(command)
  assert(wait_until(duel.telegraphed, 0.7) == answer, "the wrong answer to " .. command)
  wait(4.5)
  assert(duel.fighter("Player").HP == 10 and duel.fighter("Boss").HP == 20, answer .. " did not beat " .. command)
end
quit()

launch { scene = duel.SCENE, seed = 2 }
duel.skip_opening()
assert(own_commands(60, 12).Guard, "a healthy boss never defended")
assert(not own_commands(50, 20).Guard, "a weakened boss defended")
