-- Every skin stands up, and shows one body at a time.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
local FOUR_LEGGED = { Tiger = "TigerMesh", Bear = "BearMesh", You = "You", Giraffe = "GiraffeMesh" }
for _, skin in ipairs { "Tiger", "Bear", "You", "Giraffe", "Bread" } do
  find("DMesh"):SkinChange_ByType(skin)
  human.stand_at(30, -2, 0)
  deer.look(160)
  wait(0.5)
  screenshot(skin)
  assert(skin == "Bread" or human.shows("Upright " .. skin) and not human.shows(FOUR_LEGGED[skin]), skin)
  assert(skin == "Giraffe" or not human.shows "GiraffeMesh")
  key("Left Shift", false)
  wait(0.1)
  assert(skin == "Bread" or human.shows(FOUR_LEGGED[skin]) and not human.shows("Upright " .. skin), skin)

  if skin == "Bear" then
    tap("Left")
    assert(deer.state() == "Normal", "a bear does not greet")
  end
end
