local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "EG01", color = P.yellow, radius = 0.24, length = 1.4, streak = 0.18 }
