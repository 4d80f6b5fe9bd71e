local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.cottage { wall = P.butter, roof = P.blue, door = P.coral })
