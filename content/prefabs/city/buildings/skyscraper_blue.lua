local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.skyscraper { sign = "CLOVER", wall = P.blue, glass = P.sky, trim = P.gold, tiers = { 9, 5 } })
