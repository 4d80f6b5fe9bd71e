local structure, homes = require "lib/city/structure", require "models/city/homes"
local P, emblems = require "lib/palette", require "models/city/emblems"

return structure.building(homes.shop { sign = "PIZZA", wall = P.mint, trim = P.red, floors = 2, emblem = emblems.pizza })
