-- The settings panel by keys, pad, mouse and touch, and what it leaves behind after a restart.
local function record() return find("SettingsManager").DSettings end
local function current() return find("SelectableButtonManager").CurrentSelectedButton.object.name end
local function near(a, b) return math.abs(a - b) < 0.02 end

local function open()
  find("SettingCall"):DoSettings(true)
  frames(3)
end
local function start()
  launch { scene = "Menus" }
  wait(0.5)
  open()
end
local function go_to(name)
  for _ = 1, 20 do
    if current() == name then return end
    tap("Down")
  end
  error("the keys do not reach " .. name)
end

start()
assert(record().HighFPS and record().JoyStickFollow, "a first run takes both from the vibration row")
assert(not named("FullScreen"):get("UIToggle").isOn and not record().FullScreen, "the switch shows the window")
assert(not named "Language" or not named("Language"):get("SettingButton"))
go_to("Volume")
tap("Left") tap("Left")
assert(near(record().Volume, 0.8))
screenshot("settings")
go_to("CameraSpeed")
pad("leftx", 1) frames(10) pad("leftx", 0) frames(2)
assert(near(record().CameraSpeed, 5.9), "a held stick takes one step")

go_to("ResolutionIndex")
for _, shown in ipairs { "75%", "50%", "25%", "100%" } do
  tap("Space")
  assert(find("SelectableButtonManager").CurrentSelectedButton.text.text == shown)
end

go_to("HighFPS")
tap("Space")
assert(not record().HighFPS and math.abs(fixed_step() - 0.033) < 1e-4)
finger_tap(named "JoystickFollow")
assert(not record().JoyStickFollow)
click(named "CameraInverse_Y")
assert(record().CameraInverse_Y)
click(named("Volume_BGM"):get("SettingButton").slider.object)
assert(near(record().Volume_BGM, 0.5))

go_to("LowLoadMode")
tap("Space")
assert(named "Confirm" and current() == "No")
screenshot("confirm")
tap("Space")
assert(not named "Confirm" and not record().LowLoadMode and current() == "Button Back")
click(named "LowLoadMode")
find("SettingsGUIManager"):DoSettings(false)
assert(not record().LowLoadMode, "closing over the question is no")
assert(#find("SelectableButtonManager").SelectableButtonList == 0)

quit()
start()
assert(not record().HighFPS and not record().JoyStickFollow, "creating the panel keeps what was saved")
assert(math.abs(fixed_step() - 0.033) < 1e-4 and near(record().Volume, 0.8) and record().CameraInverse_Y)
assert(not named "Confirm")

click(named "隐私保护协议")
assert(near(record().Volume, 0.8), "a copy of the reset button does not reset")
click(named "Button Reset")
assert(record().Volume == 1 and not named("CameraInverse_Y"):get("UIToggle").isOn)

click(named "LowLoadMode")
click(named "Yes")
wait_until(function() return scene() == "Title" end, 10)
quit()
start()
assert(record().LowLoadMode and not named "Confirm", "yes is saved, and filling the row asks nothing")
