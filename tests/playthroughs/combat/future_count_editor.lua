-- Nothing in the game opens the plainer count editor. Opened by calls, it switches between its groups, and holds
-- the counts typed into the present's editor for the present alone.
local function count(name) return named(name .. "/Count"):get("UITextField") end

launch { scene = "City" }
wait(2.2)
find("EnemyEditorManager"):PanelOpen()
wait(0.3)
tap("Space")
wait(0.2)
click(count("Sheep D").object)
frames(2)
for _ = 1, 3 do tap("Backspace") end
type_text("7")
tap("Return")
wait(0.2)
tap("Escape")
wait(0.3)

local editor = spawn("prefabs/future_count_editor", { x = 0, y = 0, z = 0 }):get("EnemyEditorManagerFuture")
assert(editor:Count(3, "D", "Sheep") == 7, "it does not read the saved count")
assert(editor:Count(3, "C", "Sheep") == 3)
local function current() return find("SelectableButtonManager").CurrentSelectedButton.object.name end
editor:PanelOpen()
wait(0.3)
assert(editor:IsOpen() and time_scale() == 0 and current() == "Edit")
editor:ChangeSettings(true)
frames(2)
assert(current() == "Count")
editor:ChangeSettings(false)
frames(2)
assert(current() == "Edit")
editor:PanelClose()
wait(0.3)
assert(not editor:IsOpen() and time_scale() == 1)
find("EraManager")._CurrentEra = "Future"
assert(editor:Count(3, "D", "Sheep") == 3, "it applies the present's count in the future")
