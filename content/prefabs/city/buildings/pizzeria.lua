local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "PIZZA", wall = P.mint, trim = P.red, floors = 2 })
