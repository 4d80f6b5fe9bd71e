-- Every screen of the title can be entered and left by mouse, by keys, by pad and by touch.
local title = require "lib/title"

local function press_pad(control)
  pad(control, 1) frames(2) pad(control, 0) frames(2)
end

local function by_steps(step, confirm)
  return function(name)
    for _ = 1, 30 do
      if title.current() == name then confirm() return frames(3) end
      step()
    end
    error(name .. " cannot be reached")
  end
end

local devices = {
  mouse = title.click,
  touch = function(name) finger_tap(named(name)) frames(3) end,
  keys = by_steps(function() tap("Down") end, function() tap("Space") end),
  pad = by_steps(function() press_pad("dpdown") end, function() press_pad("a") end),
}

for _, device in ipairs { "mouse", "touch", "keys", "pad" } do
  local choose = devices[device]
  launch {}
  assert(scene() == "Load Scene")
  title.arrive()
  assert(#all("ManagerContainer") == 1 and not named("Title Panel"))
  choose("Close Hint")

  for _, visit in ipairs { { "Open Settings", "Button Back" }, { "Open Achievements", "Close List" }, { "Erase", "Keep" } } do
    choose(visit[1])
    assert(not named("Title Panel"), device .. " did not open " .. visit[1])
    choose(visit[2])
    assert(named("Title Panel") and time_scale() == 1, device .. " did not leave " .. visit[1])
  end

  choose("Open Credits")
  wait_until(function() return named("To Title") end)
  choose("Faster")
  assert(find("CreditScroller2").isFast, device)
  choose("To Title")
  title.arrive()
  assert(not named("Hint Panel"), "the hint shows once a run")
  assert(title.current() == "Start")
end

-- A button that appears where a finger last was is not pressed by the next tap elsewhere.
title.launch()
local function tap_at(x, y) touch(1, x, y) frames(2) touch(1) frames(5) end
devices.touch("Erase")
tap_at(385, 275) -- on "Keep", where a button of the title comes back
tap_at(900, 600)
assert(named("Title Panel") and not named("Load Canvas") and scene() == "Title")
