local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "BAKERY", wall = P.peach, trim = P.brown, roof = P.terracotta, floors = 2 })
