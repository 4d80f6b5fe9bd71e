local structure, homes = require "lib/city/structure", require "models/city/homes"
local P, emblems = require "lib/palette", require "models/city/emblems"

return structure.building(homes.shop { sign = "BOOKS", wall = P.brick, trim = P.navy, floors = 3, emblem = emblems.books })
