local P, shots = require "lib/palette", require "lib/shots"
local A = require "models/weapons/ammunition"

return shots.shell { name = "SushiBomb", layer = "IgnoreRaycast", model = A.sushi, color = P.white, width = 0.12, streak = 0.3 }
