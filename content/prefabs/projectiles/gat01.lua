local P, shots = require "lib/palette", require "lib/shots"

return shots.tracer { name = "GAT01", color = P.neonPink, radius = 0.08, length = 1.2 }
