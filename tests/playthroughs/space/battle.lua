-- The whole battle is fought with the keys, dying and trying again if need be, and ends in the hospital.
local space = require "lib/space"

launch { scene = "Space", seed = 3 }
space.arrive()
local seen, shot_down = space.fight_to_the_end()
for _, kind in ipairs { "Sheep", "Bear", "Walker", "Sheep_Muscle", "Koala", "Saru", "Deer_Future", "Dog" } do
  assert(seen["You_" .. kind], kind .. " never came")
end
assert(shot_down.You_Sheep and shot_down.You_Koala, "the antlers shot nothing down")

assert(space.cutscene().object.name == "Sunrise")
wait(1)
tap("Escape")
assert(space.cutscene().time < 2, "the ending was skipped before it had ever been seen")
wait_until(function() return scene() == "Hospital" end, 25)
