local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.office { sign = "NEWS", wall = P.coral, glass = P.darkGlass, trim = P.darkRed, floors = 6 })
