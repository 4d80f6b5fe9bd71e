-- What the title remembers across restarts, and what erasing leaves.
local title = require "lib/title"

local GENIUS = 17 -- counted from 1
local function has_genius() return find("SteamAchievements").AchievementFlag[GENIUS] end
local function inverted() return find("SettingsManager").DSettings.CameraInverse_X end
local function start_label() return named("Title Panel/Menu/Start/Label"):get("UIText").text end

launch {}
title.arrive()
title.click("No Hint")
title.click("Close Hint")
assert(not named("Boss"))

-- The head follows the cursor.
local head = find("TitleHeadMove").object
pointer(200, 200, false) wait(1)
local low_left = head.position
pointer(900, 600, false) wait(1)
assert(head.position.x > low_left.x + 1 and head.position.y > low_left.y + 0.5)

-- The language keys hold until the settings are next applied.
assert(start_label() == "开始游戏")
tap("2") assert(start_label() == "スタート")
tap("1") assert(start_label() == "Start")
title.click("Open Settings")
title.click("Rows/CameraInverse_X")
tap("Escape") frames(2)
assert(start_label() == "开始游戏")

find("SteamAchievements"):Unlock("Genius")
find("SaveDataManager"):Save("ReachedSpace", true)
launch {}
title.arrive()
assert(not named("Hint Panel"), "the hint was switched off")
assert(inverted() and has_genius() and named("Boss"))

title.click("Erase")
title.click("Erase All")
title.arrive()
title.launch()
assert(inverted() and not has_genius() and not named("Boss"))
