local S, P = require "lib/shapes", require "lib/palette"

return { S.torus { 0.17, 0.022, rotation = { -14, 0, 0 }, color = P.yellow, glow = 1, segments = 20, sides = 6 } }
