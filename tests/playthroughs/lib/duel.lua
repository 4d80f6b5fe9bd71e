-- Playing the command duel.
local duel = { SCENE = "City Future BossDeer 2" }

local ANSWERS = { Quick = "Guard", Heavy = "Quick", Guard = "Heavy" }
local KEYS = { Quick = "A", Heavy = "D", Guard = "W" }

function duel.manager() return find("BigBossFighterManager") end
function duel.fighter(name) return named(name):get("BigBossFighter") end
function duel.press(command) tap(KEYS[command]) end
function duel.answer_to(command) return ANSWERS[command] end

function duel.playing()
  local manager = duel.manager()
  return manager and manager.currentTimeline and manager.currentTimeline.object.name
end

function duel.skip_opening()
  for _, name in ipairs { "Arrival", "Face Off" } do
    wait_until(function() return duel.playing() == name and not find("LoadSceneAcync") end, 10)
    tap("Escape")
  end
  wait_until(function() return named("Player") end, 1)
  frames(2)
end

function duel.await_stamina()
  wait_until(function() return duel.fighter("Player").coolTimeLeft == 0 end, 5)
end

-- The command whose sign the boss is showing.
function duel.telegraphed()
  for _, child in ipairs(named("Boss") and named("Boss").children or {}) do
    if child.active and child.name:find " Sign$" then return (child.name:gsub(" Sign", "")) end
  end
end

-- Lets the boss go first, and gives `give` the answer after `delay` seconds. It returns once that exchange is over.
function duel.answer(delay, give)
  local command = wait_until(duel.telegraphed, 12)
  wait(delay)
  give(duel.answer_to(command))
  wait(2.8)
end

-- Provokes the boss with a guard once the player has the stamina (the boss waits for that), then answers each blow until he has no health left, by each
-- device in turn. `check` is given the boss's health before each exchange, once it is over.
function duel.win(delay, devices, check)
  duel.await_stamina()
  duel.press("Guard")
  wait(4)
  local boss, exchanges = duel.fighter("Boss"), 0
  while boss.HP > 0 do
    local before = boss.HP
    exchanges = exchanges + 1
    duel.answer(delay, devices[exchanges % #devices + 1])
    if check then check(before, exchanges) end
  end
end

-- Once the boss is down: takes the choice that the keys reach ("Shoot" first, then "Spare"), and gives its ending.
function duel.choose(option)
  wait_until(function() return named("Shoot") end, 20)
  frames(3)
  if option == "Spare" then
    tap("Right")
    frames(2)
  end
  tap("Space")
  local ending = option == "Spare" and "Mercy" or "Reign"
  wait_until(function() return duel.playing() == ending end, 1)
  return duel.manager().currentTimeline
end

return duel
