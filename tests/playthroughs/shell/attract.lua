-- An idle title shows the trailer, which ends at the title again, or in the city when Menu is pressed.
local function until_scene(name, seconds) wait_until(function() return scene() == name end, seconds) end

launch { scene = "Title" }
wait(40)
tap("I")
wait(55)
assert(scene() == "Title", "a key did not restart the wait")
until_scene("PV Scene", 10)
wait(22)
assert(find("VideoPlayer").playing and named("Future") and not named("Present") and not named("clock_tower"))
until_scene("Title", 25)

until_scene("PV Scene", 65)
wait(1)
tap("Escape")
until_scene("City", 5)
assert(not find("PVTimeChecker"), "the city must not go to the trailer")
