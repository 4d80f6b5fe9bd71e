-- A bicycle's wheel, the size of "wheel".
local S, P = require "lib/shapes", require "lib/palette"

return {
  S.torus { radius = 0.91, thickness = 0.09, sides = 4, segments = 12, axis = "x", scale = { 5, 1, 1 }, color = P.black },
  S.around(4, S.quad { { 0.04, 1.7 }, facing = "right", rotation = { 20, 0, 0 }, color = P.steel, twoSided = true }, "x"),
  S.around(4, S.quad { { 0.04, 1.7 }, facing = "right", rotation = { 65, 0, 0 }, color = P.steel, twoSided = true }, "x"),
}
