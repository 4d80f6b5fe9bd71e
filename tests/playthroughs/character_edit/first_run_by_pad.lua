-- By the pad alone: "No" ends at the title, the avatar is still there, and "Yes" leads to the City.
local deer, edit, title = require "lib/deer", require "lib/character_edit", require "lib/title"

local function start()
  title.arrive()
  if named "Close Hint" then edit.press("a") end
  assert(title.current() == "Start")
  edit.press("a")
  edit.arrive("Character Edit")
end

local function go_and_skip()
  edit.pad("Save And Go")
  edit.press("start")
  assert(not named "Question", "it was skipped before the skip button showed")
  wait(1)
  edit.press("start")
  wait(0.3)
  assert(named "Question" and named "Halo" and not named "Lorry" and not named "Skip")
end

launch {}
start()
edit.make_somebody(edit.pad)
go_and_skip()
edit.press("dpright")
assert(title.current() == "No")
edit.press("a")
wait(3.7)
assert(named "Dead" and scene() == "Character Edit")
assert(not find("SaveDataManager"):Load("DoneCharaEdit"))
wait(0.4)

start()
assert(edit.screen().ccc.IsFemale and edit.look().Hat == 4 and edit.screen().fatSlider.value > 70)
go_and_skip()
edit.press("a")
edit.arrive("City")
assert(deer.state() == "Normal" and find("SaveDataManager"):Load("DoneCharaEdit"))
