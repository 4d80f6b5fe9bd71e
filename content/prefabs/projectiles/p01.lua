local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "P01", color = P.neonGreen, radius = 0.32, length = 0.8, streak = 0.3 }
