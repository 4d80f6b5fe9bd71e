local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.hotel { wall = P.pink, trim = P.teal, floors = 6 })
