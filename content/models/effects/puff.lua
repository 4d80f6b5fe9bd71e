-- A white lump a metre across, of which dust, smoke and foam are made.
local S = require "lib/shapes"

return { S.sphere { 0.5, color = "#FFFFFF", segments = 7, rings = 4, glow = 0.12 } }
