local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "Shot1", color = P.neonBlue, radius = 0.2, length = 2, streak = 0.12 }
