-- The HUD in the City: the minimap follows the deer, Escape works every panel, and the death panel retries.
local function marker()
  local frame, point = named "Minimap", screen_point(named "Marker")
  local low, high = screen_point(frame, { 0, 0 }), screen_point(frame, { 1, 1 })
  return (point.x - low.x) / (high.x - low.x), (point.y - low.y) / (high.y - low.y)
end

launch { scene = "City" }
wait(2.2)
local x, y = marker()
assert(x > 0.55 and x < 0.6 and y < 0.5, "the start is a little south-east of the middle")
key("W", true) wait(1.5) key("W", false)
assert(select(2, marker()) > y + 0.005, "walking north moves the marker up")
screenshot("city_hud")

local function escape()
  wait(0.2)
  tap("Escape")
end

for name, is_open in pairs {
  ["Open Settings"] = function() return find("SettingsGUIManager").IsOpen end,
  ["Open Achievements"] = function() return find("SteamAchievements"):IsOpen() end,
} do
  escape()
  assert(find("MenuManager").IsOpen and time_scale() == 0)
  screenshot("city_pause")
  click(named(name))
  frames(2)
  assert(is_open() and not find("MenuManager").IsOpen and time_scale() == 0)
  escape()
  assert(not is_open() and not find("MenuManager").IsOpen and time_scale() == 1, name)
end

local ui = find "UIManager"
ui.DiedPanel:SetActive(true)
wait(0.7)
finger_tap(named "Retry")
wait_until(function() return not alive(ui) and find "UIManager" end, 10)
assert(not named "DiedPanel")
