-- The title's language choice by keys and by pad: it is one of the title's buttons, its list takes the focus while
-- it shows and goes round its own choices, a choice or a cancel closes it, and the focus comes back to it.
local title = require "lib/title"

local function press_pad(control) pad(control, 1) frames(2) pad(control, 0) frames(2) end
local function start_label() return named("Start/Label"):get("UIText").text end

local devices = {
  keys = { up = function() tap("Up") end, down = function() tap("Down") end, ok = function() tap("Space") end,
    cancel = function() tap("Backspace") end },
  pad = { up = function() press_pad("dpup") end, down = function() press_pad("dpdown") end,
    ok = function() press_pad("a") end, cancel = function() press_pad("b") end },
}

for _, device in ipairs { "keys", "pad" } do
  local use = devices[device]
  title.launch()
  assert(title.current() == "Start")
  use.up()
  assert(title.current() == "Choice", device .. ": from the first button, up wraps to the language")
  use.ok() frames(2)
  assert(named "Choices" and title.current() == "English", device .. ": the list opens with the focus on it")
  screenshot(device .. " languages")
  use.down() use.down()
  assert(title.current() == "简体中文")
  use.down()
  assert(title.current() == "English", device .. ": the list goes round its own choices")
  use.up()
  assert(title.current() == "简体中文")
  use.up()
  assert(title.current() == "日本語")
  use.ok() frames(2)
  assert(not named "Choices" and title.current() == "Choice", device .. ": a choice closes the list, back on the dropdown")
  assert(start_label() ~= "开始游戏" and start_label() ~= "Start", device .. ": the choice takes effect")
  screenshot(device .. " back on the choice")

  use.ok() frames(2)
  assert(named "Choices")
  use.cancel() frames(2)
  assert(not named "Choices" and title.current() == "Choice", device .. ": cancel closes the list")
  assert(named "Title Panel")
  use.down()
  assert(title.current() == "Start", device .. ": the title's own buttons are in reach again")
end
