-- Random input through the hospital ending and the credits that follow it.
local soak = require "lib/soak"

soak.run {
  scene = "Hospital",
  leave = function()
    wait_until(function()
      if time_scale() == 0 then tap("Escape") end
      return named("To Title")
    end, 120)
    soak.leave_by("To Title")
  end,
}
