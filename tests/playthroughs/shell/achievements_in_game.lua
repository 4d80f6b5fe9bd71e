-- From the title into the City, where the pause menu leads to the achievements and back to the title.
local title = require "lib/title"

title.launch()
find("SaveDataManager"):Save("DoneCharaEdit", true)
tap("1")
title.click("Start")
wait_until(function() return scene() == "City" end)
assert(find("LanguageUtility").language == "English", "the language key holds across scenes")

wait(2.5)
find("SteamAchievements"):Unlock("Genius")
wait_until(function() return time_scale() == 1 end)
tap("Escape") wait(0.2)
title.click("Open Achievements") wait(0.2)
assert(named("Genius/Tick/On") and time_scale() == 0)
tap("Escape") wait(0.2)
assert(not named("Achievement List") and time_scale() == 1)

tap("Escape") wait(0.2)
title.click("To Title")
title.arrive()
title.click("Open Achievements")
assert(named("Genius/Tick/On"))
