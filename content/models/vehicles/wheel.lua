-- A tyre of radius 1 and width 1 on the X axis, with a bar on each hubcap to show it turning.
local S, P = require "lib/shapes", require "lib/palette"

return {
  S.cylinder { radius = 1, height = 1, axis = "x", segments = 10, color = P.black },
  { mirror = true,
    S.disc { 0.58, segments = 8, facing = "right", at = { 0.52, 0, 0 }, color = P.steel },
    S.quad { { 1, 0.22 }, facing = "right", at = { 0.55, 0, 0 }, color = P.iron } },
}
