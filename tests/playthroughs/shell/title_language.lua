-- The title's language choice: the first visit marks the language as set up and shows the partner's logo; a
-- choice shows its language until the settings are next applied, and the record always keeps Simplified Chinese.
local title = require "lib/title"

local function record() return find("SettingsManager").DSettings end
local function shown(name) return named("Language Choice/Choice/Label"):get("UIText").text == name end

title.launch()
assert(find("SaveDataManager"):KeyExists("FirstLocalize") and find("SaveDataManager"):Load("FirstLocalize") == true)
for _, edition in ipairs { "Normal", "Traditional", "Simplified" } do assert(not named("Logo " .. edition)) end
assert(named "Logo Partner")
assert(shown "简体中文" and not named "Choices")

click(named "Choice") frames(3)
assert(named "Choices")
screenshot("languages")
click(named "English") frames(3)
assert(not named "Choices" and shown "简体中文" and record().Language == 3)
assert(named("Start/Label"):get("UIText").text == "Start")
screenshot("english title")

title.click("Open Settings")
title.click("Button Back")
assert(named("Start/Label"):get("UIText").text == "开始游戏", "closing the settings applies the stored language")
