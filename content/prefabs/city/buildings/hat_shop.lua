local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.shop { sign = "HATS", wall = P.sky, trim = P.purple, roof = P.darkRed, floors = 3 })
