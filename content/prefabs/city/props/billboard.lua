local structure, street = require "lib/city/structure", require "models/city/street"
local P = require "lib/palette"

return structure.prop(street.billboard { color = P.coral, text = { "A QUIET", "TOWN" } })
