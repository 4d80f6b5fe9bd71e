local P, shots = require "lib/palette", require "lib/shots"
local A = require "models/weapons/ammunition"

return shots.shell { name = "GLA01", model = A.shell, color = P.fire, width = 0.25, streak = 0.4 }
