local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "CAFE", wall = P.cream, trim = P.green, roof = P.slate, floors = 3 })
