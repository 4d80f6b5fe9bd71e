local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "BOOKS", wall = P.brick, trim = P.navy, floors = 3 })
