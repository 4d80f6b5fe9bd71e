local structure, homes = require "lib/city/structure", require "models/city/homes"
local P = require "lib/palette"

return structure.building(homes.townhouse { wall = P.coral, roof = P.slate, door = P.navy, floors = 3 })
