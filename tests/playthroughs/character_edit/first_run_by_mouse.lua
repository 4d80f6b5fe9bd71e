-- From an empty data folder to the City by clicks alone; then what the save remembers, and forgets.
local deer, edit, title, zones = require "lib/deer", require "lib/character_edit", require "lib/title", require "lib/zones"

-- Puts on the You skin the way a player does, at its box in the City.
local function wear_you()
  find("SteamAchievements"):Unlock("The_Trudeer_Show")  -- sets the stage: the box opens once the hospital is reached
  zones.enter("DLC_Skin_You")
  tap("F")
  wait(0.2)
  assert(find("DMesh").CurrentSkinType == "You", "the zone did not put the You skin on")
  return named("You"):get("CharacterCustomController")
end

title.launch()
title.click("Start")
edit.arrive("Character Edit")
assert(not named "Save And Fight")
local made = edit.make_somebody(edit.mouse)
edit.mouse("Save And Go")
assert(not named "Save And Go" and not named "Question")
wait_until(function() return named "Question" end, 30)
edit.mouse("Yes")
edit.arrive("City")
assert(deer.state() == "Normal")
quit()

title.launch()
title.click("Start")
edit.arrive("City")
local you = wear_you()
assert(you.IsFemale)
for name, value in pairs(made) do
  local worn = you.CurrentCharacter.setup[name]
  assert(type(value) == "table" and math.abs(worn[2] - value[2]) < 1e-4 or math.abs(worn - value) < 1e-3, name .. " was not kept")
end
assert(not named "DeerMesh" or not named("DeerMesh"):get("MeshRenderer").enabled)
quit()

title.launch()
title.click("Erase")
title.click("Erase All")
wait(0.2)
title.arrive()
if named "Close Hint" then title.click("Close Hint") end
title.click("Start")
edit.arrive("Character Edit")
assert(not edit.screen().ccc.IsFemale and edit.look().TShirt == -1 and edit.look().Fat == 0, "erasing did not forget the avatar")
