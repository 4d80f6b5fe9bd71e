-- For the cow's head.
local S, P = require "lib/shapes", require "lib/palette"

return override "//Head" { object "Goggles" { at = { 0, 0.12, 0.22 }, Model { {
  S.box { { 0.5, 0.2, 0.22 }, bevel = 0.04, color = P.charcoal }, S.quad { { 0.4, 0.08 }, at = { 0, 0, 0.115 }, color = P.neonBlue, glow = 1 },
} } } }
