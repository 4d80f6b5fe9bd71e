-- The pause menu by mouse, keys, pad and touch, and the HUD behind it.
local function current() return find("SelectableButtonManager").CurrentSelectedButton.object.name end
local function is_open() return find("MenuManager").IsOpen end
local function press(button)
  pad(button, 1) frames(2)
  pad(button, 0) frames(2)
end

launch { scene = "Menus" }
wait(0.5)
assert(not named "DiedPanel" and not named "RideButton" and not named "Panel", "these start hidden")
screenshot("hud")

click(named "Pause Button")
frames(2)
assert(is_open() and time_scale() == 0 and current() == "Resume")
screenshot("pause")
tap("Up")
assert(current() == "Family", "the selection wraps, to the list of controllers last")
tap("Up")
assert(current() == "To Title")
tap("Left")
assert(current() == "To Title" and named "Map" and not named "Controls", "left and right turn the pages")
screenshot("map")
click(named "Controls Tab")
assert(named "Controls" and is_open(), "a click elsewhere does not confirm the current button")
tap("Down")
tap("Down")
tap("Space")
frames(2)
assert(not is_open() and time_scale() == 1)
assert(#find("SelectableButtonManager").SelectableButtonList == 0)

-- The mark leaves the list of controllers when its page is turned, and steps past it while the map shows.
click(named "Pause Button")
frames(2)
tap("Up")
assert(current() == "Family")
tap("Left")
frames(2)
assert(named "Map" and current() == "Resume", "the mark stayed on the page that was turned")
tap("Up")
assert(current() == "To Title", "the mark went to the list of controllers, which is not showing")
tap("Down")
assert(current() == "Resume")
tap("Right")
frames(2)
assert(named "Controls" and current() == "Resume")
tap("Space")
frames(2)
assert(not is_open())

finger_tap(named "Pause Button")
frames(3)
click(named "Family")
click(named "Option 2")
assert(named "PS4" and not named "XBOX" and find("ControllerManager").CurrentCTRL == "PS4")
finger_tap(named "Resume")
frames(2)
assert(not is_open())

click(named "Pause Button")
frames(2)
press("dpdown")
assert(current() == "Open Settings")
press("a")
assert(not is_open() and find("SettingsGUIManager").IsOpen and time_scale() == 0)
press("a")
assert(not find("SettingsGUIManager").IsOpen and time_scale() == 1)

local ui = find "UIManager"
ui:ZoneButtonActive(true, "EnemyEditor")
assert(ui.EnemyEditorVoice.IsActive, "the editor is locked until level B")
wait(0.4)
ui:ZoneButtonActive(true, "Othello")
wait(0.4)
assert(ui.CautionZone_Reset.IsActive and not ui.EnemyEditorVoice.IsActive)

ui:CanvasEnabled(false)
click(named "Pause Button")
frames(2)
assert(not is_open(), "a hidden HUD takes no clicks")
ui:CanvasEnabled(true)

click(named "Pause Button")
frames(2)
click(named "To Title")
wait_until(function() return scene() == "Title" end, 10)
assert(time_scale() == 1)

-- In play the menu key opens and closes the pause menu and closes a panel opened from it, back to play. Backspace
-- and the pad's B cancel within a panel, which has a single page, so the panel and the pause menu stay as they are.
launch { scene = "City" }
wait(2.2)
local function panel_open() return find("SettingsGUIManager").IsOpen or find("SteamAchievements"):IsOpen() end
for _, entry in ipairs { "Open Settings", "Open Achievements" } do
  tap("Escape")
  wait(0.2)
  assert(is_open() and time_scale() == 0)
  for _, cancel in ipairs { function() tap("Backspace") end, function() press("b") end } do
    cancel()
    wait(0.2)
    assert(is_open(), "cancel leaves the pause menu open")
  end
  click(named(entry))
  wait(0.2)
  assert(panel_open() and not is_open(), entry)
  tap("Backspace")
  press("b")
  wait(0.2)
  assert(panel_open() and time_scale() == 0, entry .. " stays open on cancel")
  tap("Escape")
  wait(0.2)
  assert(not panel_open() and not is_open() and time_scale() == 1, entry .. " closes back to play")
end
