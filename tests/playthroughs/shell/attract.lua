-- An idle title shows the trailer, which ends at the title again, or when Menu is pressed goes where the title's start
-- would: on a first run, to the character edit.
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
until_scene("Character Edit", 5)
assert(not find("PVTimeChecker"), "the character edit must not go to the trailer")

-- Once the character is made (set here by a call), the same way leads to the city.
find("SaveDataManager"):Save("DoneCharaEdit", true)
launch { scene = "Title" }
until_scene("PV Scene", 65)
wait(1)
tap("Escape")
until_scene("City", 5)
