-- The board on which the cow with the goggles believes that she is running: a design for lib/vehicles/vehicle.
local S, P = require "lib/shapes", require "lib/palette"

return {
  name = "Cow Car", kind = "Cow_VR", type = "Cow", durability = false, size = { 1.3, 2.1, 2.6 },
  wheels = { radius = 0.28, x = 0.7, back = -0.9, front = 0.9 },
  driver = { hips = { 0, 2.05, -0.1 }, hands = { -0.22, 2.05, 0.55 }, feet = { -0.52, 1.45, 0.1 }, reach = 0.45 },
  drive = { mass = 600, top = 34, turn = 100, sound = false },
  S.box { { 1.15, 0.16, 2.6 }, at = { 0, 0.42, 0 }, bevel = 0.06, color = P.teal },
}
