-- Random input through the credits, which end at a button back to the title.
local soak = require "lib/soak"

soak.run {
  scene = "Credits",
  leave = function()
    wait_until(function() return named("To Title") end, 120)
    soak.leave_by("To Title")
  end,
}
