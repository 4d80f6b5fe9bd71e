-- A burger a metre across.
local S, P = require "lib/shapes", require "lib/palette"

return {
  segments = 7,
  S.cylinder { 0.47, 0.14, at = { 0, -0.2, 0 }, color = P.tan },
  S.cylinder { 0.52, 0.13, at = { 0, -0.07, 0 }, color = P.darkBrown },
  S.box { { 0.85, 0.05, 0.85 }, at = { 0, 0.02, 0 }, color = P.lime },
  S.dome { { 0.5, 0.32, 0.5 }, at = { 0, 0.04, 0 }, rings = 2, color = P.orange },
}
