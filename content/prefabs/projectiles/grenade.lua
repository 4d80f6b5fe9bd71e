local P, shots = require "lib/palette", require "lib/shots"
local A = require "models/weapons/ammunition"

return shots.shell { name = "Grenade", model = A.grenade, color = P.cream, width = 0.12, streak = 0.4 }
