-- The reward pop-ups by keys, pad, mouse and touch, when videos can fail.
local deer, title = require "lib/deer", require "lib/title"
local current = title.current

local function press(button)
  pad(button, 1) frames(2)
  pad(button, 0) frames(2)
end

launch { scene = "City", content = "with_ads" }
local network = spawn("prefabs/ad_network", { x = 0, y = 0, z = 0 }):get("AdNetwork")
local music = find("BGMManager").object:get("AudioSource")
wait(2.2)

-- The question comes when the deer stands at a chest and presses the key for opening it.
local CHEST = { x = 30, y = 0, z = 0 }  -- on an open stretch of road
local function ask()
  if not find("TreasureChest") then spawn("prefabs/combat/treasure", CHEST) end  -- sets the stage: a chest to open
  deer.place(CHEST.x - 2, CHEST.z, 90)
  wait_until(function() return deer.hub().DTreasureChecker.CanGetTreasure end, 2)
  tap("F")
  wait(0.2)
  assert(named "Treasure Question" and time_scale() == 0 and current() == "Better")
end

local function expect_closed(how)
  wait(0.2)
  assert(not named "Treasure Question" and not named "Video Failed" and time_scale() == 1, how)
  assert(not find("MenuManager").IsOpen and #find("SelectableButtonManager").SelectableButtonList == 0, how)
end

local function end_video(watched)
  frames(3)
  assert(named "Treasure Question" and time_scale() == 0, "the game waits for the video")
  assert(not music.isPlaying)
  network:EndVideo(watched)
  frames(3)
  assert(music.isPlaying)
end

ask()
screenshot("question_zh")
tap("Space")
end_video(false)
assert(named "Video Failed" and named "Treasure Question" and time_scale() == 0)
tap("Down")
assert(current() == "Dismiss", "the question behind is out of reach")
tap("1")
screenshot("failed_en")
tap("Space")
assert(not named "Video Failed" and current() == "Better")
tap("Right")
assert(current() == "Plain")
screenshot("question_en")
tap("Space")
expect_closed("by keys, after a failure")

tap("2")
ask()
press("dpdown")
assert(current() == "Leave")
screenshot("question_ja")
press("dpup")
press("a")
end_video(true)
expect_closed("by pad, after a video")

ask()
finger_tap(named "Better")
end_video(false)
finger_tap(named "Dismiss")
frames(3)
finger_tap(named "Leave")
expect_closed("by touch")

ask() click(named "Plain") expect_closed("by mouse")
ask() tap("Escape") expect_closed("by the menu key")
ask() press("b") expect_closed("by the pad's cancel")
