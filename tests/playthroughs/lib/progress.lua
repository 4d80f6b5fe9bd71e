-- Raising a city's disaster level. A call brings the thrill to the brink of a level; wrecking crosses it.
local vandal = require "lib/vandal"

local progress = { LEVELS = { "D", "C", "B", "A" } }
local NEXT = { E = 1, D = 2, C = 3, B = 4 }  -- the number of the level that follows

function progress.level() return find("ThrillManager").CurrentDisasterLV end

function progress.to_the_brink(number, margin)
  local thrill = find("ThrillManager")
  thrill:AddThrill(thrill.NecessaryThrill[number] - thrill.CurrentThrill - (margin or 0.1))
end

-- Plays `vandal` until the next level comes, and skips its police cut-scene. Gives the level reached.
function progress.raise()
  local number = NEXT[progress.level()]
  local level = assert(progress.LEVELS[number], "the level is at its highest")
  progress.to_the_brink(number)
  wait_until(function()
    if progress.level() == level then return true end
    vandal.play()
  end, 60)
  key("W", false)
  key("R", false)
  wait_until(function() return find("CityTimelineManager"):IsTimelinePlaying() end, 2)
  wait(0.5)
  tap("Escape")
  wait_until(function() return time_scale() == 1 end, 10)
  return level
end

-- Raises it level by level to A, taking a picture at each.
function progress.raise_to_a(picture)
  while progress.level() ~= "A" do
    local level = progress.raise()
    wait(1.5)
    screenshot(picture .. "_" .. level:lower())
  end
end

return progress
