local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "FLOWERS", wall = P.pink, trim = P.teal, roof = P.navy, floors = 2 })
