-- Random input over the trailer, which the menu key leaves for where the title's start leads: on a first run, the
-- character edit.
local soak = require "lib/soak"

soak.run {
  scene = "PV Scene",
  leave = function()
    tap("Escape")
    soak.arrive("Character Edit")
  end,
}
