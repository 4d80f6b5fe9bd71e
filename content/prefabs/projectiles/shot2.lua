local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "Shot2", color = P.neonPink, radius = 0.5, length = 3, streak = 0.2 }
