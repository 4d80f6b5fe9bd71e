local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "DMR01", color = P.neonViolet, radius = 0.09, length = 2.4, streak = 0.3 }
