local structure, homes = require "lib/city/structure", require "models/city/homes"
local P, emblems = require "lib/palette", require "models/city/emblems"

return structure.building(homes.shop { sign = "TOYS", wall = P.yellow, trim = P.blue, floors = 2, emblem = emblems.blocks })
