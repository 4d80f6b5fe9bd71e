-- The resolution row sets the picture's quality as well as its size: at the coarser levels shadows fall over a
-- shorter reach, so fewer triangles are drawn into them. And whatever the level, a small thing breaks into few pieces.
local deer = require "lib/deer"

local function fragments() return find("Fracturer").FragmentCount end

launch { scene = "City", seed = 5 }
wait(2.5)
local finest = stats()

tap("Escape") frames(3)
click(named "Open Settings") frames(3)
for _ = 1, 3 do click(named "ResolutionIndex") end
assert(find("SelectableButtonManager").CurrentSelectedButton.text.text == "25%")
click(named "Button Back") frames(3)
tap("Escape") frames(3)
assert(time_scale() == 1)
wait(0.5)
local coarsest = stats()
assert(coarsest.triangles < finest.triangles * 0.9,
  "shadows reach as far as before: " .. finest.triangles .. " and " .. coarsest.triangles .. " triangles")
screenshot("coarsest")

-- A lamp's height adds ten pieces or so to the two of the smallest things (some twenty at the kit's own five).
local lamp = named("Lamp")
local at, ahead = lamp.position, lamp.forward
deer.place(at.x + ahead.x * 7, at.z + ahead.z * 7, math.deg(math.atan(-ahead.x, -ahead.z)), 0.2)
wait(0.5)
local before = fragments()
key("R", true)
deer.run_to(lamp.position, 1, 3)
key("R", false)
assert(lamp:get("ObjectHasHealthBar").hasBreak)
local pieces = fragments() - before
assert(pieces >= 10 and pieces <= 16, "the lamp broke into " .. pieces)
