-- Seeded random input in bursts: keys, a pad, fingers, the mouse, and what the system does to the window.
-- After each burst everything is let go and the world is checked. A long soak is the same with more seconds:
-- BRAMBOK_SOAK_SECONDS of input in each scene (a short run by default), from BRAMBOK_SOAK_SEED.
local deer = require "lib/deer"

local soak = {}

soak.SEED = tonumber(os.getenv("BRAMBOK_SOAK_SEED")) or 1

local KEYS = { "W", "W", "W", "A", "S", "D", "Space", "Space", "E", "E", "R", "F", "C", "V", "Left Shift",
  "I", "J", "K", "L", "Up", "Down", "Left", "Right", "Return", "Backspace", "Tab", "Escape" }
local BUTTONS = { "a", "a", "b", "x", "y", "start", "back", "leftshoulder", "rightshoulder", "leftstick",
  "dpup", "dpdown", "dpleft", "dpright" }
local AXES = { "leftx", "leftx", "lefty", "lefty", "rightx", "righty", "lefttrigger", "righttrigger" }
local BURST = 5  -- seconds of input between checks
local SIZES = { { 1280, 720 }, { 1920, 1080 }, { 1600, 720 }, { 1024, 768 }, { 854, 480 }, { 2400, 1080 } }

-- What is held down, so that a burst can let it all go.
local held = { keys = {}, buttons = {}, axes = {}, fingers = {}, mouse = {} }
local window = { width = 1280, height = 720, focused = true, minimised = false }

local function random_point()
  return math.random() * window.width, math.random() * window.height
end

local function press_key()
  local name = KEYS[math.random(#KEYS)]
  held.keys[name] = not held.keys[name]
  key(name, held.keys[name])
  return ("key %s %s"):format(name, held.keys[name])
end

local function press_pad()
  if math.random() < 0.5 then
    local name = BUTTONS[math.random(#BUTTONS)]
    held.buttons[name] = not held.buttons[name]
    pad(name, held.buttons[name])
    return ("pad %s %s"):format(name, held.buttons[name])
  end
  local name = AXES[math.random(#AXES)]
  held.axes[name] = ({ -1, -0.4, 0, 0.5, 1 })[math.random(5)]
  pad(name, held.axes[name])
  return ("pad %s %g"):format(name, held.axes[name])
end

-- Two fingers: down, dragged and lifted anywhere, the left one mostly where the stick appears.
local function press_touch()
  local finger = math.random(2)
  if held.fingers[finger] and math.random() < 0.3 then
    touch(finger)
    held.fingers[finger] = nil
    return ("lift %d"):format(finger)
  end
  local x, y = random_point()
  if finger == 1 and math.random() < 0.6 then x, y = x * 0.35, y * 0.5 end
  held.fingers[finger] = true
  touch(finger, x, y)
  return ("touch %d %.0f %.0f"):format(finger, x, y)
end

local function press_mouse()
  local x, y = random_point()
  if math.random() < 0.1 then
    local notches = math.random(-3, 3)
    wheel(notches)
    return "wheel " .. notches
  end
  local button = math.random() < 0.7 and "left" or "right"
  if math.random() < 0.4 then held.mouse[button] = not held.mouse[button] end
  pointer(x, y, held.mouse[button] or false, button)
  return ("pointer %.0f %.0f %s %s"):format(x, y, held.mouse[button] or false, button)
end

local function press_system()
  local choice = math.random(5)
  if choice == 1 then
    window.focused = not window.focused
    focus(window.focused)
    return "focus " .. tostring(window.focused)
  elseif choice == 2 then
    window.minimised = not window.minimised
    minimise(window.minimised)
    return "minimise " .. tostring(window.minimised)
  elseif choice == 3 then
    local size = SIZES[math.random(#SIZES)]
    window.width, window.height = size[1], size[2]
    resize(window.width, window.height)
    return ("resize %d %d"):format(window.width, window.height)
  elseif choice == 4 then
    unplug_pad()
    held.buttons, held.axes = {}, {}
    return "unplug_pad"
  end
  local seconds = math.random() * 2
  wait(seconds)
  return ("wait %.2f"):format(seconds)
end

local ACTS = { { 45, press_key }, { 20, press_pad }, { 15, press_touch }, { 14, press_mouse }, { 6, press_system } }

-- The latest acts, with the frames after each, for the message of a failed check.
local recent = {}

local function remember(act, count)
  table.insert(recent, ("%s, %d frames"):format(act, count))
  if #recent > 40 then table.remove(recent, 1) end
end

-- Runs a check; when it fails, the message ends with the input that came before.
local function checked(check)
  local ok, message = pcall(check)
  if ok then return end
  error(("%s\nseed %d, after:\n  %s"):format(message, soak.SEED, table.concat(recent, "\n  ")), 0)
end

local function random_act()
  local roll = math.random(100)
  for _, act in ipairs(ACTS) do
    roll = roll - act[1]
    if roll <= 0 then return act[2]() end
  end
end

-- Lets go of every key, button, finger and the mouse, and gives the window back.
function soak.release()
  for name, down in pairs(held.keys) do
    if down then key(name, false) end
  end
  for name, down in pairs(held.buttons) do
    if down then pad(name, false) end
  end
  for name in pairs(held.axes) do pad(name, 0) end
  for finger in pairs(held.fingers) do touch(finger) end
  for button, down in pairs(held.mouse) do
    if down then pointer(window.width / 2, window.height / 2, false, button) end
  end
  held = { keys = {}, buttons = {}, axes = {}, fingers = {}, mouse = {} }
  if not window.focused then focus(true) end
  if window.minimised then minimise(false) end
  window.focused, window.minimised = true, false
end

-- About `seconds` of random input in `scene`, or less if it leads elsewhere; `each_act` checks the world after
-- every act and the frames that follow it.
function soak.burst(scene_name, seconds, each_act)
  local until_frame = seconds * 60
  local frame = 0
  while frame < until_frame and soak.arrived(scene_name) do
    local act = random_act()
    local count = math.random(1, 17)
    frames(count)
    remember(act, count)
    frame = frame + count
    if each_act and soak.arrived(scene_name) then checked(each_act) end
  end
  soak.release()
end

function soak.assert_finite()
  local fault = nonfinite()
  assert(not fault, "not a finite number at " .. tostring(fault))
end

-- The focus is clear: no more than one button is marked as the current one.
function soak.assert_one_mark()
  local marked = {}
  for _, button in ipairs(all("SelectableButton")) do
    if button.selectedMark and button.selectedMark.active then marked[#marked + 1] = button.object.name end
  end
  assert(#marked < 2, "marked at once: " .. table.concat(marked, ", "))
end

function soak.arrived(name)
  return scene() == name and not find("LoadSceneAcync")
end

function soak.arrive(name, seconds)
  wait_until(function() return soak.arrived(name) end, seconds or 20)
  frames(3)
end

-- The creature is on the ground rather than under it (or flies where there is none), and within `bounds` metres
-- of the middle when they are given.
function soak.check_place(bounds)
  local at = deer.hub().DPosition
  if bounds then
    local inside = math.abs(at.x) < bounds and math.abs(at.z) < bounds
    assert(inside, ("left the map at %.1f %.1f %.1f"):format(at.x, at.y, at.z))
  end
  -- Ground within reach below is enough, for there may be a bridge or a roof above.
  local down = { x = 0, y = -1, z = 0 }
  if raycast({ x = at.x, y = at.y + 0.6, z = at.z }, down, 400, { "Ground" }) then return end
  local above = raycast({ x = at.x, y = 300, z = at.z }, down, 400, { "Ground" })
  assert(not above, ("under %s at %.1f %.1f %.1f"):format(above and above.object.name, at.x, at.y, at.z))
end

-- What takes the creature out of each state: upright, Fire3 lets go of a ledge first. The menu key closes panels,
-- skips cut-scenes and retries after death.
local WAY_OUT = { Ragdoll = { "Space" }, Grab = { "Space" }, Ride = { "F" }, Human = { "C", "Left Shift" },
  Photo = { "V" }, Dead = { "Escape" } }

local function is_paused()
  local menu = find("MenuManager")
  return time_scale() == 0 or (menu and menu.IsOpen)
end

-- A touch toggle keeps its action held from one touch to the next: touching it again lets go.
local function untoggle()
  for _, toggle in ipairs(all("TouchToggle")) do
    if toggle.isDown then finger_tap(toggle.object) end
  end
end

local function present()
  return deer.hub() and not find("LoadSceneAcync")
end

-- One try at getting the creature back on its feet with time running; true once it is, or once the input has
-- left the scene `here`.
local function free_once(here)
  if not present() then
    wait(0.5)
    return not find("LoadSceneAcync") and scene() ~= here
  end
  local state = deer.state()
  if state == "Normal" and not is_paused() then return true end
  untoggle()
  for _, name in ipairs(is_paused() and { "Escape" } or WAY_OUT[state]) do
    tap(name)
    wait(0.5)
  end
end

local function free(seconds, here)
  for _ = 1, seconds * 2 do
    if free_once(here) then return end
  end
  screenshot("held")
  error(("held in %s at time scale %g"):format(deer.state(), time_scale()))
end

-- Walks a few metres one way or another: true once it got away, false when something knocked it over first.
local function get_away()
  local from = deer.position()
  for yaw = 0, 315, 45 do
    deer.look(yaw)
    key("W", true) tap("Space") wait(1.5) key("W", false)
    if not present() or deer.state() ~= "Normal" or is_paused() then return false end
    if deer.distance(from) > 4 then return true end
  end
  error(("stuck at %.1f %.1f %.1f"):format(from.x, from.y, from.z))
end

-- Closes whatever the input opened, brings the creature back to its feet, and walks it away. A retry after
-- death starts the scene again on the way; an ending may leave it.
function soak.free_creature(seconds)
  local here = scene()
  for _ = 1, 5 do
    free(seconds or 30, here)
    if not present() then return end
    if get_away() then return end
  end
  error("knocked over whenever it got up, in " .. deer.state())
end

local function first_showing(names)
  for _, name in ipairs(names) do
    if named(name) then return named(name) end
  end
end

-- Gets to one of `goals` (names of buttons, the ways out of a screen) with the menu key, touch toggles let go, and
-- clicks on whichever of `via` (buttons that close or open panels) shows. It gives the button that showed.
function soak.escape_to(goals, via, seconds)
  goals = type(goals) == "table" and goals or { goals }
  for _ = 1, (seconds or 10) * 2 do
    if first_showing(goals) then return first_showing(goals) end
    untoggle()
    local button = first_showing(via or {})
    if button then click(button) else tap("Escape") end
    wait(0.5)
  end
  screenshot("no way out")
  error(table.concat(goals, " or ") .. " never showed")
end

-- Clicks a button that leads to another scene, and waits for it.
function soak.leave_by(name, seconds)
  local from = scene()
  click(named(name) or error('"' .. name .. '" is not showing'))
  wait_until(function() return scene() ~= from and not find("LoadSceneAcync") end, seconds or 20)
  frames(3)
end

-- Leaves by the pause menu.
function soak.to_title()
  soak.leave_by(soak.escape_to("To Title").name)
end

-- A soak of a scene with the creature in it: `bounds` as for `check_place`, `damage` to let it be hurt.
function soak.creature(options)
  local start = options.start
  soak.run {
    scene = options.scene,
    start = function()
      deer.hub().IsNoDamage = not options.damage
      if start then start() end
    end,
    each_act = function() soak.check_place(options.bounds) end,
    check = function()
      soak.check_place(options.bounds)
      soak.free_creature()
      if options.check then options.check() end
    end,
    leave = options.leave or soak.to_title,
  }
end

-- A soak of a mini-game. Its pause menu leads back to the City, and so does the end of a game of Othello.
function soak.mini_game(scene_name)
  local ways_out = { "To City", "Quit" }
  local function way_out() return soak.escape_to(ways_out, { "Pause Button" }) end
  soak.run {
    scene = scene_name,
    check = function()
      if way_out().name == "To City" then click(named("Resume")) end
    end,
    leave = function() soak.leave_by(way_out().name) end,
  }
end

-- Runs bursts in `options.scene` for BRAMBOK_SOAK_SECONDS of input in all, taking turns at the two step
-- lengths. `options.each_act` checks the world as the input goes. After each burst the world must hold only
-- finite numbers, one button at most may be marked, and `options.check` must pass. When input has left the
-- scene, that is counted and the scene starts again. `options.start` sets the stage after each launch, and
-- `options.leave` shows at the end that the scene can be left.
function soak.run(options)
  local seconds = tonumber(os.getenv("BRAMBOK_SOAK_SECONDS")) or 20
  math.randomseed(soak.SEED * 7919 + #options.scene)  -- scenes of one seed play different input
  local exits = 0

  local function start()
    launch { scene = options.scene, seed = soak.SEED }
    window.width, window.height = 1280, 720
    soak.arrive(options.scene)
    if options.start then options.start() end
  end

  start()
  for count = 1, math.max(1, math.ceil(seconds / BURST)) do
    fixed_step(count % 2 == 0 and 0.033 or 0.02)
    soak.burst(options.scene, BURST, options.each_act)
    checked(soak.assert_finite)
    if soak.arrived(options.scene) then
      checked(soak.assert_one_mark)
      if options.check then checked(options.check) end
    else
      -- The first way out is followed to where it leads; later ones are quit while they load.
      if exits == 0 then
        wait_until(function() return not find("LoadSceneAcync") end, 20)
        print(("%s: input left for %s"):format(options.scene, scene()))
        checked(soak.assert_finite)
      end
      exits = exits + 1
      quit()
      start()
    end
    if count % 60 == 0 then print(("%s: %d seconds of input"):format(options.scene, count * BURST)) end
  end
  print(("%s: input left the scene %d times in %d seconds"):format(options.scene, exits, seconds))
  screenshot("after the input")
  if options.leave then options.leave() end
end

return soak
