-- The City by pad alone: the creature's states and their hints, the drop to the ledge below, the sushi launcher,
-- a retry from the death panel, and the pad's buttons chosen in the pause menu.
local deer, human, hands = require "lib/deer", require "lib/human", require "lib/hands"
local h = hands.pad

local function current()
  local button = find("SelectableButtonManager").CurrentSelectedButton
  return button and button.object.name
end

human.launch()
wait(2.2)
local start, facing = deer.position(), deer.body().rotation.y
hands.tour(h)

-- From the roof of the lilac apartments Fire3 drops to the ledge below, and lets go of it; back and Jump leap off.
deer.place(-50, -13, 270, 13.92)
hands.upright(h)
h.hold("Fire3", true)
human.wait_for("Climb.Drop to Ledge Bellow")
h.hold("Fire3", false)
human.wait_for("Climb.Braced")
h.press("Fire3")
human.wait_for("Climb.Drop from braced")
human.wait_for("Climb.Braced")
pad("lefty", 1)
h.press("Jump")
human.wait_for("Climb.Brace Jump Back")
pad("lefty", 0)
human.wait_for("Grounded", 4)
hands.four_legs(h)

-- The sushi launcher, taken by Y: the right trigger sticks a piece to the plaza, and the D-pad sets it off.
deer.place(start.x, start.z, facing)
spawn("prefabs/pickups/sushi_roller", deer.hub().DPosition)
wait_until(function() return deer.hub().DEquipCheckerScript.CurrentEquipType ~= "Other" end, 1)
h.press("Mount")
deer.look(facing, 20)
wait(0.5)
h.hold("Attack", true) wait(0.05) h.hold("Attack", false)
local sushi = wait_until(function()
  local piece = find("SushiBomb")
  return piece and piece.object:get("Rigidbody").isKinematic and piece
end, 3)
screenshot("pad_sushi")
h.press("Explode")
wait(0.3)
assert(not alive(sushi) and #all("SushiBomb") == 0, "the sushi did not go off")

-- Killed by a call, which sets the stage: the panel's first button has the focus, and A retries.
local creature = deer.hub()
find("DStatus"):KillDeer()
wait(1)
assert(current() == "Retry", "no button has the pad's focus")
screenshot("pad_death")
h.press("Confirm")
wait_until(function() return not alive(creature) and deer.hub() end, 10)

-- Start pauses; up wraps to the list of controllers, and A steps it from the keyboard's to the pad's.
wait(2.5)
h.press("Menu")
assert(find("MenuManager").IsOpen and current() == "Resume")
h.press("Up")
assert(current() == "Family")
h.press("Confirm")
frames(3)
assert(find("ControllerManager").CurrentCTRL == "XBOX" and named "XBOX" and not named "KEYBOARD")
screenshot("pad_controls")
h.press("Menu")
assert(not find("MenuManager").IsOpen and time_scale() == 1)
