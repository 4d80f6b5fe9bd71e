-- The first attack after the pause menu closes acts, whichever way it was closed: the keys' menu key or its Resume,
-- the pad's Start or its Resume. Closing blocks input for a tenth of a second, so the press comes at a player's pace.
local function press(control) pad(control, 1) frames(2) pad(control, 0) frames(2) end
local function is_open() return find("MenuManager").IsOpen end

launch { scene = "City", seed = 1 }
named("Traffic").active = false
wait(2.5)
local attack = find("DAttack").InAttackCollider

local ways = {
  { "Escape", open = function() tap("Escape") end, close = function() tap("Escape") end, attack = "R" },
  { "Resume by keys", open = function() tap("Escape") end, close = function() tap("Space") end, attack = "R" },
  { "Start", open = function() press("start") end, close = function() press("start") end, attack = "righttrigger" },
  { "Resume by pad", open = function() press("start") end, close = function() press("a") end, attack = "righttrigger" },
}

for _, way in ipairs(ways) do
  way.open()
  wait(0.3)
  assert(is_open() and time_scale() == 0, way[1])
  way.close()
  wait(0.2)
  assert(not is_open() and time_scale() == 1, way[1])
  local hold = way.attack == "R" and function(down) key("R", down) end or function(down) pad("righttrigger", down and 1 or 0) end
  hold(true)
  frames(3)
  assert(attack.enabled, "the first attack after closing the menu by " .. way[1] .. " was lost")
  hold(false)
  frames(3)
  assert(not attack.enabled)
  wait(0.5)
end
