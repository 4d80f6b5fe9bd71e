local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.apartments { wall = P.lilac, trim = P.white, floors = 4 })
