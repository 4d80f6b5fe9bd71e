-- A count that is typed into the editor is clamped, survives a restart, and is what its level then brings.
local vandal, zones = require "lib/vandal", require "lib/zones"
local function count(name) return named(name .. "/Count"):get("UITextField") end

-- At the police desk, which serves a deer that has reached level B.
local function open()
  find("SaveDataManager"):Save("ReachedLV_B", true)  -- sets the stage
  wait(2.2)  -- until the pause menu may be opened
  zones.enter("EnemyEditor")
  tap("F")
  wait(0.5)
end

local function enter(name, text)
  click(count(name).object)
  frames(2)
  for _ = 1, 3 do tap("Backspace") end
  type_text(text)
  frames(2)
  tap("Return")
  wait(0.2)
end

launch { scene = "City" }
open()
assert(time_scale() == 0)
tap("Space")
wait(0.2)
enter("Rabbit C", "150")
assert(count("Rabbit C").text == "20")
enter("Sheep D", "3")
screenshot("count_editor")
tap("Escape")
wait(0.3)
assert(not find("EnemyEditorManager"):IsOpen(), "the pause menu closes it")
quit()

-- Wrecking the town up to level D brings its police once their cut-scene is over.
launch { scene = "City" }
local thrill = find("ThrillManager")
wait(0.5)
thrill:AddThrill(thrill.NecessaryThrill[1] - 1)  -- sets the stage: a little short of level D
wait_until(function()
  if thrill.CurrentDisasterLV == "D" then return true end
  vandal.play()
end, 30)
wait_until(function() return find("CityTimelineManager"):IsTimelinePlaying() end, 3)
wait(0.5)
tap("Escape")
wait_until(function() return not find("CityTimelineManager"):IsTimelinePlaying() end, 3)
wait(0.5)
assert(#named("Enemies").children == 3, #named("Enemies").children .. " police came")

-- A saved count that no editor would have accepted.
find("SaveDataManager"):Save("EnemyCountDictionary", { { { disasterLevel = "D", enemyType = "Sheep" }, 100000 } })
open()
find("EnemyEditorManager"):ReloadData()
assert(count("Sheep D").text == "99")
click(named("Menu/Reset"))
wait(0.2)
assert(tonumber(count("Sheep D").text) < 99)
click(named("Menu/Close"))
wait(0.3)
assert(time_scale() == 1)
