local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.townhouse { wall = P.mint, roof = P.darkRed, door = P.orange, shutters = P.green, floors = 2 })
