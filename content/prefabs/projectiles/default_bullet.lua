local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "DefaultBullet", color = P.orange, radius = 0.07, length = 1.1 }
