local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.round { sign = "PLAZA", wall = P.white, glass = P.teal, trim = P.coral, floors = 11 })
