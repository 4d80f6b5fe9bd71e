local structure, towers = require "lib/city/structure", require "models/city/towers"
local P = require "lib/palette"

return structure.building(towers.skyscraper { sign = "ACORN", wall = P.sand, glass = P.darkGlass, trim = P.teal, tiers = { 7, 4, 2 } })
