local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "TOYS", wall = P.yellow, trim = P.blue, floors = 2 })
