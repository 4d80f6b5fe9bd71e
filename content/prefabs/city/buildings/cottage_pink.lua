local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.cottage { wall = P.pink, roof = P.brown, door = P.teal })
