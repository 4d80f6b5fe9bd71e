-- A white splinter about a metre across, of which flying rubble is made.
local S = require "lib/shapes"

return { S.cone { 0.55, 0.8, segments = 3, smooth = false, rotation = { 25, 0, 40 }, color = "#FFFFFF" } }
