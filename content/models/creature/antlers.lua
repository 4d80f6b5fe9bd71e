-- A ten-point rack, about the Head bone.

local P = require "lib/palette"

return require("models/creature/rack")({ color = P.bone }, function() end)
