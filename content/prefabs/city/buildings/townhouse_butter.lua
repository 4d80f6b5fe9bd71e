local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.townhouse { wall = P.butter, roof = P.terracotta, door = P.teal, shutters = P.teal, floors = 2 })
