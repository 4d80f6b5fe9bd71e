-- The pad shakes for a moment as the antlers stick, and never once vibration is switched off.
local deer = require "lib/deer"

local function shaking() local motors = rumble() return motors.x > 0 or motors.y > 0 end
local function throw()
  pad("leftshoulder", 1)
  wait_until(function() return find("HeadController").IsStuck end, 1.5)
end
local function stand_up()
  pad("leftshoulder", 0) wait(0.3) tap("Space")
  wait_until(deer.is_standing, 6)
end

launch { scene = "City" }
wait(2.1)
throw()
local motors = rumble()
assert(motors.x == 1 and motors.y == 1, "the antlers' arrival does not shake the pad")
wait(0.3)
assert(not shaking(), "the shaking goes on")
stand_up()

find("SettingCall"):DoSettings(true)
frames(3)
click(named "Vibration")
find("SettingsGUIManager"):DoSettings(false)
wait(0.3)
assert(not find("SettingsManager").DSettings.Vibration)
throw()
assert(not shaking(), "the pad shakes with vibration off")
