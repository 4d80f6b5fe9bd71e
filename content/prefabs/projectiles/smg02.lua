local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "SMG02", color = P.neonBlue, radius = 0.07, length = 1.2 }
