local structure, street = require "lib/city/structure", require "models/city/street"
local P = require "lib/palette"

return structure.prop(street.beach_parasol { color = P.red })
