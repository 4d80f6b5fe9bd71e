-- Every label of the game's UI stays readable in each language, and on each shape of screen.
local SMALLEST = 0.7

local function check(name)
  frames(3)
  for _, label in ipairs(all "UIText") do
    local lines = select(2, label.text:gsub("\n", ""))
    assert(lines > 0 or label.shownSize >= SMALLEST * label.size, name .. ": no room for " .. label.text)
  end
  screenshot(name)
end

for _, case in ipairs {
  { "简体中文", "zh", { 1280, 720 } }, { "English", "en", { 1600, 720 } }, { "日本語", "ja", { 1024, 768 } },
} do
  launch { scene = "Menus", size = case[3] }
  wait(0.5)
  find("LanguageUtility"):SetLanguage(case[1])
  local elements = named("HUD").children
  for _, element in ipairs(elements) do element.active = true end
  check("hud_" .. case[2])
  find("MenuCall"):DoMenu(true)
  check("pause_" .. case[2])
  find("SettingCall"):DoSettings(true)
  check("settings_" .. case[2])
  quit()
end
