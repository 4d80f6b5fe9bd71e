-- Every skin stands up, shows one body at a time, and holds what it picks up in the hand that is shown.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
local FOUR_LEGGED = { Tiger = "TigerMesh", Bear = "BearMesh", You = "You", Giraffe = "GiraffeMesh" }
local katana = find("Katana").object

local function shown_hand(skin)
  return human.bone("RightHand", skin == "You" and named("Upright You") or nil)
end

for _, skin in ipairs { "Tiger", "Bear", "You", "Giraffe", "Bread" } do
  find("DMesh"):SkinChange_ByType(skin)  -- sets the stage
  -- The loaf has no hands.
  katana.position = skin == "Bread" and { x = 0, y = 0, z = 40 } or { x = 30, y = 0, z = -0.5 }
  human.stand_at(30, -2, 0)
  deer.look(160)
  wait(0.5)
  screenshot(skin)
  assert(skin == "Bread" or human.shows("Upright " .. skin) and not human.shows(FOUR_LEGGED[skin]), skin)
  assert(skin == "Giraffe" or not human.shows "GiraffeMesh")
  if skin ~= "Bread" then
    assert(deer.distance(named("Held Katana").position, shown_hand(skin).position) < 0.15, skin .. " holds the katana")
  end
  if skin == "You" then
    tap("R")
    strip("You_cuts", 6, 0.09)
  end
  key("Left Shift", false)
  wait(0.1)
  assert(skin == "Bread" or human.shows(FOUR_LEGGED[skin]) and not human.shows("Upright " .. skin), skin)

  if skin == "Bear" then
    tap("Left")
    assert(deer.state() == "Normal", "a bear does not greet")
  end
end

-- A body hangs from the hand that is shown too.
find("DMesh"):SkinChange_ByType("You")  -- sets the stage
local zebra = spawn("prefabs/enemies/zebra", { x = 30, y = 0, z = -0.5 })
human.stand_at(30, -2, 0)
deer.look(150)
wait(0.5)
assert(deer.distance(human.bone("PelvisBody", zebra).position, shown_hand("You").position) < 0.5, "You holds the zebra")
screenshot("You_holds_a_zebra")

-- Its own hands take a ledge, though its arms fall a little short of the wall.
key("Left Shift", false)
human.stand_at(-49, -6, 180, 0.12)
human.hold("W", 0.7)
wait(0.2)
tap("Space")
human.wait_for("Climb.Braced")
deer.look(150, 5)
wait(0.5)
human.assert_hands_on_ledge(named("Upright You"), 0.31)
screenshot("You_climbs")
