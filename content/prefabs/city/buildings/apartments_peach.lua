local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.apartments { wall = P.peach, trim = P.teal, floors = 6 })
