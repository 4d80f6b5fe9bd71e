-- A count that is typed into the editor is clamped, survives a restart, and is what its level then brings.
local function count(name) return named(name .. "/Count"):get("UITextField") end

local function open()
  wait(2.2)  -- until the pause menu may be opened
  find("EnemyEditorManager"):PanelOpen()
  wait(0.3)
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

launch { scene = "City" }
find("EnemyManager"):EnemySpawn("D")
wait(0.5)
assert(#named("Enemies").children == 3)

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
