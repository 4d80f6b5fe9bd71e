-- Playing the command duel.
local duel = { SCENE = "City Future BossDeer 2" }

local ANSWERS = { Quick = "Guard", Heavy = "Quick", Guard = "Heavy" }
local KEYS = { Quick = "A", Heavy = "D", Guard = "W" }

function duel.manager() return find("BigBossFighterManager") end
function duel.fighter(name) return named(name):get("BigBossFighter") end
function duel.press(command) tap(KEYS[command]) end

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
  give(ANSWERS[command])
  wait(2.8)
end

return duel
