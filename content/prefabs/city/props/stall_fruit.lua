local structure, street = require "lib/city/structure", require "models/city/street"
local P = require "lib/palette"

return structure.prop(street.stall { color = P.red, goods = { P.orange, P.red, P.lime } })
