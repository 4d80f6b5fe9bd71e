-- Random input over the trailer, which the menu key leaves for the City.
local soak = require "lib/soak"

soak.run {
  scene = "PV Scene",
  leave = function()
    tap("Escape")
    soak.arrive("City")
  end,
}
