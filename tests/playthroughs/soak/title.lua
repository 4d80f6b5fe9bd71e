-- Random input on the title: whatever opens closes again, and Start leads on.
local soak = require "lib/soak"

-- The buttons that close the title's panels.
local CLOSERS = { "Close Hint", "Close List", "Button Back", "Keep" }

soak.run {
  scene = "Title",
  start = function() if named("Close Hint") then click(named("Close Hint")) end end,
  check = function() soak.escape_to("Start", CLOSERS) end,
  leave = function() soak.leave_by(soak.escape_to("Start", CLOSERS).name) end,
}
