local structure, civic = require "lib/city/structure", require "models/city/civic"
local P = require "lib/palette"

return structure.building(civic.warehouse { sign = "DEPOT", wall = P.teal })
