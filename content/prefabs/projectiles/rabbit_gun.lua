local P, shots = require "lib/palette", require "lib/shots"
local A = require "models/weapons/ammunition"

return shots.solid { name = "RabbitGun", model = A.carrot, color = P.orange, width = 0.2, streak = 0.12 }
