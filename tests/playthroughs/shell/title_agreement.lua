-- With ShowContact on, the game starts only once the agreement is accepted.
local title = require "lib/title"

local edition = { content = "publisher_edition" }
title.launch(edition)

title.click("Start")
assert(named("Alert Dialog/Card/Heading/Label"):get("UIText").text == "提示")
tap("Down")
assert(title.current() == "Start", "the alert holds the menu still")
tap("Space") frames(2)
assert(not named("Alert Dialog") and not named("Load Canvas"))

tap("Space") frames(2)
title.click("Dismiss")
assert(not named("Alert Dialog"))

title.click("Age Badge")
title.click("Close Age")
title.click("Low Load")
assert(find("SettingsManager").DSettings.LowLoadMode)
title.click("Agreement")

title.launch(edition)
key("Space", true) frames(1)
assert(named("Load Canvas") and not named("Alert Dialog"), "the agreement is remembered")

key("Space", false)

-- Taken back, the agreement is asked for again: the trailer's Menu leads back to the title, not into the game.
title.launch { content = "publisher_edition", scene = "Title" }
title.click("Agreement")
wait_until(function() return scene() == "PV Scene" end, 65)
wait(1)
tap("Escape")
wait_until(function() return scene() == "Title" end, 5)
