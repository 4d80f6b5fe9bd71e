local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.office { sign = "POST", wall = P.teal, glass = P.sky, trim = P.orange, floors = 10 })
