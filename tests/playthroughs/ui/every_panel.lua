-- Every scene, and every panel that a player can open, in each language and on each shape of screen, each
-- shape worked by its own device: keys and mouse at 16:9, fingers on a 20:9 phone, a pad at 4:3.
-- With BRAMBOK_PICTURES set it takes a picture of each in every language; otherwise it only checks that all of
-- it opens, fits and logs no error.
local deer, title = require "lib/deer", require "lib/title"

local PICTURES = os.getenv("BRAMBOK_PICTURES")
local SMALLEST = 0.7 -- the least share of its size that a label may shrink to

local LANGUAGE_KEYS = { en = "1", ja = "2" } -- the game starts in Chinese
local SHAPES = {
  { name = "16x9", size = { 1280, 720 }, device = "keys" },
  { name = "20x9", size = { 1560, 720 }, device = "touch" },
  { name = "4x3", size = { 1024, 768 }, device = "pad" },
}

local pass -- the language and shape being visited
local function on(device) return pass.shape.device == device end

local function pad_press(control)
  pad(control, 1) frames(2)
  pad(control, 0) frames(2)
end

-- The device last used decides what the prompts show.
local function touch_device()
  if on "pad" then
    pad("leftx", 0.6) frames(1)
    pad("leftx", 0) frames(1)
  elseif on "touch" then
    touch(1, 4, 4) frames(1)
    touch(1) frames(1)
  end
end

-- Every label fits, and every prompt speaks of the device in hand.
local function check(name)
  for _, label in ipairs(all "UIText") do
    local lines = select(2, label.text:gsub("\n", ""))
    assert(lines > 0 or label.shownSize >= SMALLEST * label.size, name .. ": no room for " .. label.text)
  end
  for _, prompt in ipairs(all "InputPrompt") do
    local shown = prompt.label.text
    assert(not on "touch" or shown == "", name .. ": a finger is shown the key " .. shown)
    assert(not on "pad" or prompt.keys == "" or shown ~= prompt.keys, name .. ": a pad is shown the keys " .. shown)
  end
end

local function shot(name)
  touch_device()
  frames(3)
  check(name)
  if PICTURES then screenshot(pass.language .. "_" .. pass.shape.name .. "_" .. name) end
end

-- Presses a control with the finger on a phone, else with the mouse.
local function press(name)
  local object = named(name) or error('"' .. name .. '" is not showing', 2)
  if on "touch" then finger_tap(object) else click(object) end
  frames(3)
end

-- The key or button that pauses and leaves panels; a finger uses the panel's own button.
local function menu(button)
  if on "touch" then press(button)
  elseif on "pad" then pad_press("start")
  else tap("Escape") end
  frames(3)
end

local function choose_language()
  if LANGUAGE_KEYS[pass.language] then tap(LANGUAGE_KEYS[pass.language]) end
end

local function arrive(name)
  wait_until(function() return scene() == name and not find("LoadSceneAcync") end, 15)
  frames(3)
end

local function start(scene_name)
  launch { scene = scene_name, size = pass.shape.size, seed = 3 }
  if scene_name then arrive(scene_name) else title.arrive() end
  choose_language()
end

local function title_screen()
  start()
  shot("title_hint")
  press("Close Hint")
  shot("title")
  press("Open Settings")
  shot("title_settings")
  menu("Button Back")
  choose_language() -- closing the settings applies them, and they hold Chinese
  press("Open Achievements")
  shot("title_achievements")
  menu("Close List")
  press("Erase")
  shot("title_erase")
  press("Keep")
  press("Open Credits")
  arrive("Credits")
  wait(2)
  shot("credits")
  press("Faster")
  wait(30) -- to the end of the roll
  shot("credits_end")
  quit()
end

local function character_edit()
  start("Character Edit")
  shot("character_edit")
  press("Hair Button")
  shot("character_edit_hair")
  press("Face View")
  wait(0.5)
  shot("character_edit_face")
  quit()
end

local function city()
  start("City")
  wait(2.5) -- until the pause menu may be opened
  shot("city_hud")
  menu("Pause Button")
  shot("pause_controls")
  press("Map Tab")
  shot("pause_map")
  press("Open Settings")
  shot("settings")
  menu("Button Back")
  choose_language()
  wait(0.5)
  menu("Pause Button")
  press("Open Achievements")
  shot("achievements")
  menu("Close List")
  assert(not find("MenuManager").IsOpen and time_scale() == 1, "closing the list goes back to play")

  find("EnemyEditorManager"):PanelOpen()
  wait(0.3)
  shot("count_editor")
  press("Menu/Close")
  wait(0.3)

  local here = deer.hub().DPosition
  spawn("prefabs/combat/treasure", { x = here.x, y = here.y, z = here.z + 1 })
  wait_until(function() return find("DTreasureChecker").CanGetTreasure end, 2)
  shot("treasure_prompt")
  if on "touch" then press("Action") elseif on "pad" then pad_press("y") else tap("F") end
  frames(3)
  shot("treasure_question")
  press("Plain")

  local ui = find "UIManager"
  for _, zone in ipairs { "Othello", "EnemyEditor", "TimeTravel" } do
    ui:ZoneButtonActive(true, zone)
    wait(0.5)
    shot("zone_" .. zone)
    ui:ZoneButtonActive(false, "Other")
    wait(0.5)
  end
  find("DStatus"):KillDeer()
  wait(1.5)
  shot("died")
  quit()
end

-- The boss deer's arena: its cut-scene with the way to skip it, then the fight with the bosses' bars.
local function boss_deer()
  start("City Future BossDeer")
  local director = find("CityTimelineManager")
  wait_until(function() return director:IsTimelinePlaying() end, 3)
  wait(1)
  shot("boss_deer_opening")
  menu("Skip")
  wait(1)
  shot("boss_deer_fight")
  quit()
end

-- The duel: its two opening cut-scenes skipped, then the command buttons.
local function duel()
  start("City Future BossDeer 2")
  local manager = find("BigBossFighterManager")
  for _, name in ipairs { "Arrival", "Face Off" } do
    wait_until(function() return manager.currentTimeline and manager.currentTimeline.object.name == name end, 10)
    wait(1)
    shot("duel_" .. name:lower():gsub(" ", "_"))
    menu("Skip")
  end
  wait_until(function() return named("Player") end, 2)
  wait(1)
  shot("duel_commands")
  quit()
end

local function simple(scene_name, seconds)
  start(scene_name)
  wait(seconds or 1)
  shot(scene_name:lower():gsub(" ", "_"))
  quit()
end

local function visit()
  title_screen()
  character_edit()
  city()
  boss_deer()
  duel()
  for _, name in ipairs { "Othello", "Animal Puzzle", "City Future", "Space", "Hospital", "PV Scene" } do
    simple(name, 2)
  end
end

-- Without pictures each shape is visited once, each in a language of its own.
local LANGUAGES = { "zh", "en", "ja" }
for index, shape in ipairs(SHAPES) do
  for _, language in ipairs(PICTURES and LANGUAGES or { LANGUAGES[index] }) do
    pass = { language = language, shape = shape }
    visit()
  end
end
