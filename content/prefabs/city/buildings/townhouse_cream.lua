local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.townhouse { wall = P.cream, roof = P.red, door = P.blue, shutters = P.blue, floors = 3 })
