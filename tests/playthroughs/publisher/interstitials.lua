-- Interstitials are asked for when the last of the police dies and from the death panel, and hold nothing up.
local deer, fight = require "lib/deer", require "lib/fight"

local function count(text)
  local found = 0
  for _, line in ipairs(logs()) do found = found + (line.text == text and 1 or 0) end
  return found
end
local function ads() return count("Show Interstitial ad") end

local function die_and_click(button, next_scene)
  local status = find("DStatus")
  status:KillDeer()
  wait(1)
  click(named(button))
  wait_until(function() return not alive(status) and scene() == next_scene end)
  wait(0.5)
end

launch { scene = "City" }
spawn("prefabs/shell/channel", { x = 0, y = 0, z = 0 })
spawn("prefabs/ad_network", { x = 0, y = 0, z = 0 })
find("EnemyManager"):EnemySpawnAt(named("Spawn 1"), "Sheep", 2)  -- sets the stage: the last two police
local police = {}
for _, sheep in ipairs(named("Enemies").children) do table.insert(police, sheep:get("EnemyController")) end
local at = named("Spawn 1").position
deer.place(at.x - 8, at.z, 90)
deer.hub().IsNoDamage = true  -- sets the stage: no death panel before its turn
for dead = 1, 2 do
  fight.butt_to_death(police[dead], 20)
  frames(3)
  assert(ads() == dead - 1 and count("sent DiePolice_Sheep") == dead - 1)
end
assert(count("sent adevent inst ad_inst_show_success=1") == 1 and time_scale() == 1)

deer.hub().IsNoDamage = false
die_and_click("Retry", "City")
die_and_click("Give Up", "Title")
assert(ads() == 3 and count("GameAdManager init") == 1)
