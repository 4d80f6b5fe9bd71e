-- The head of the player's avatar by itself, about its centre and a metre in radius.

local skull = require "lib/people/skull"
local SCALE = 1 / skull.radii.x

return object "Face" {
  object "You" {
    at = skull.centre * -SCALE, scale = SCALE,
    require "lib/people/bodies" { IsYou = true, only = { Head = true, Hair = true, Beard = true, Hat = true, Accessory = true } },
  },
}
