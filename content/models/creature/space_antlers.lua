-- The rack in chrome, with an emitter on every point.

local S, P = require "lib/shapes", require "lib/palette"

return require("models/creature/rack")({ color = P.steel, gloss = 1 }, function(point)
  return S.sphere { 0.026, at = point, color = P.neonBlue, glow = 1, segments = 8 }
end)
