local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.office { sign = "BANK", wall = P.white, glass = P.blue, trim = P.navy, floors = 8 })
