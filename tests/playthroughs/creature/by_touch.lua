-- The City by fingers alone on a phone's screen: what the touch controls reach of what a pad does. They have
-- no button to roll or to let go of a ledge, and no pad's buttons to step a menu, so the fingers tap instead.
local deer, human = require "lib/deer", require "lib/human"

local function button(name) return find("TouchButtonManager")["Button_" .. name] end
local function shows(name) return button(name).IsEnabled end

local function tap_button(name)
  assert(shows(name), name .. " is not showing")
  local at = button(name).object:get("UIRect").screenPosition
  touch(9, at.x, at.y)
  touch(9)
  frames(2)
end

-- The stick pushed up or down (1 or -1), or let go (0).
local function stick(push)
  local ring = find("TouchStick").ring.screenPosition
  if push == 0 then return touch(1) end
  touch(1, ring.x, ring.y)
  frames(1)
  touch(1, ring.x, ring.y + 80 * push)
end

human.launch()
resize(1170, 540)
wait(2.2)
local start, facing = deer.position(), deer.body().rotation.y
finger_tap(named "Minimap")
wait(0.3)
screenshot("touch_normal")

-- Upright by the dash toggle, onto a ledge of the lilac apartments by the stick and Jump, and off it backwards.
deer.place(-49, -6, 180, 0.12)
tap_button("Dash")
wait_until(function() return deer.state() == "Human" end, 2)
stick(1) wait(0.7)
tap_button("Jump")
human.wait_for("Climb.Braced")
stick(0)
screenshot("touch_climbing")
stick(-1) wait(0.2)
tap_button("Jump")
human.wait_for("Climb.Brace Jump Back")
stick(0)
human.wait_for("Grounded", 4)
tap_button("Dash")
wait_until(function() return deer.state() == "Normal" end, 4)

-- Onto a horse and off it by the action button.
local horse = spawn("prefabs/mounts/horse", { x = 4, y = 0, z = 30 })
deer.place(horse.position.x + 1.4, horse.position.z, 0, horse.position.y)
wait_until(function() return shows("Action") end, 2)
tap_button("Action")
wait_until(function() return find("Rider3rdPerson").IsRiding end, 3)
wait(0.6)
screenshot("touch_riding")
tap_button("Action")
wait_until(deer.is_standing, 6)
destroy(horse)

-- The sushi launcher, taken by the action button, fired by the attack toggle and set off by its own button.
deer.place(start.x, start.z, facing)
spawn("prefabs/pickups/sushi_roller", deer.hub().DPosition)
wait_until(function() return shows("Action") end, 1)
tap_button("Action")
deer.look(facing, 20)
wait(0.5)
tap_button("Attack") wait(0.05) tap_button("Attack")
local sushi = wait_until(function()
  local piece = find("SushiBomb")
  return piece and piece.object:get("Rigidbody").isKinematic and piece
end, 3)
screenshot("touch_sushi")
finger_tap(named "SushiExplodeButton")
wait(0.3)
assert(not alive(sushi) and #all("SushiBomb") == 0, "the sushi did not go off")

-- Thrown by the neck toggle at whatever is ahead, let go, and up again by the jump button's get-up.
deer.place(start.x, start.z, facing)
wait(0.5)
tap_button("Neck")
wait_until(function() return find("HeadController").IsStuck end, 2)
wait(0.5)
assert(deer.state() == "Ragdoll")
tap_button("Neck")
wait(1.5)
screenshot("touch_ragdoll")
tap_button("Jump_Ragdoll")
wait_until(deer.is_standing, 6)

-- Killed by a call, which sets the stage; a tap on Retry starts again.
local creature = deer.hub()
find("DStatus"):KillDeer()
wait(1)
screenshot("touch_death")
finger_tap(named "Retry")
wait_until(function() return not alive(creature) and deer.hub() end, 10)

-- The pause button, and the pad's buttons picked in the list of controllers.
wait(2.5)
finger_tap(named "Pause Button")
frames(3)
assert(find("MenuManager").IsOpen)
finger_tap(named "Family")
finger_tap(named "Option 1")
assert(find("ControllerManager").CurrentCTRL == "XBOX" and named "XBOX" and not named "KEYBOARD")
screenshot("touch_controls")
finger_tap(named "Resume")
frames(2)
assert(not find("MenuManager").IsOpen and time_scale() == 1)
