local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.beach_hut { wall = P.blue })
