local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.townhouse { wall = P.sky, roof = P.brick, door = P.red, floors = 3 })
