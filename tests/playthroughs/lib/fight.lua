-- For playthroughs that fight with the antlers: the deer runs at its target butting, and gets up when thrown.
local deer = require "lib/deer"

local fight = {}

function fight.butt_until(target, done, seconds)
  key("W", true)
  wait_until(function()
    if done() then return true end
    deer.look(deer.bearing(target()))
    tap(deer.state() == "Normal" and "R" or "Space")
  end, seconds)
  key("W", false)
end

-- Butts an enemy until it dies.
function fight.butt_to_death(enemy, seconds)
  local object = enemy.object
  fight.butt_until(function() return object.position end, function() return not alive(enemy) or enemy.HP <= 0 end, seconds)
end

return fight
