-- The fairground's zones and the showing rooms, each used on foot.
local deer, title, zones = require "lib/deer", require "lib/title", require "lib/zones"

launch { scene = "City" }
wait(1)

-- A mini-game is entered at its stand, and left for the same place; but only once.
for _, game in ipairs { { "Othello", "Othello", "Two Players" }, { "AnimalPuzzle", "Animal Puzzle", "Deer" } } do
  zones.enter(game[1])
  screenshot(game[1])
  tap("F")
  zones.arrive(game[2])
  for _ = 1, 3 do tap("Space") end
  title.click(game[3])
  title.click("Pause Button")
  wait(0.4)
  title.click("To City")
  zones.arrive("City")
  assert(deer.distance(zones.of(game[1]).position) < 8 and zones.current() == "Other")
end
wait(2)
tap("Escape") wait(0.5)
find("BrambokManager"):SetStartPosition()
tap("Escape") wait(1)
assert(deer.distance(named("Start").position) < 2, "the start is still the start")

zones.enter("Bread")
screenshot("toaster")
tap("F")
zones.watch_cutscene("toasting")
assert(deer.hub().CurrentSkin == "Bread")
screenshot("bread")
tap("E") wait(0.2)
assert(deer.hub().CurrentSkin == "Deer" and deer.state() == "Normal")

zones.enter("EnemyEditor")
tap("F") wait(0.3)
screenshot("police_desk")
assert(time_scale() == 1, "the desk serves nobody who has not reached level B")
find("SaveDataManager"):Save("ReachedLV_B", true)
tap("F") wait(0.5)
assert(time_scale() == 0)
tap("Backspace") wait(0.5)
quit()

-- Three keys open one room, for good.
local function keys() return find("KeyManager").keyCount.text end
launch { scene = "City" }
wait(1)
find("KeyManager"):GetKey(2)
zones.enter("ShowingBoots")
screenshot("room")
tap("F") wait(0.6)
assert(time_scale() == 0 and not named("Open"))
title.click("Leave")
wait(0.5)
find("KeyManager"):GetKey(2)
tap("F") wait(0.6)
screenshot("keys")
title.click("Open")
wait(0.5)
assert(time_scale() == 1 and keys() == "1" and not zones.of("ShowingBoots"))
quit()

launch { scene = "City" }
wait(1)
assert(keys() == "1" and not zones.of("ShowingBoots") and zones.of("ShowingFish"))
