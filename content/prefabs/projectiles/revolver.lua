local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "Revolver", color = P.red, radius = 0.11, length = 1.2, streak = 0.12 }
