local structure, harbour = require "lib/city/structure", require "models/city/harbour"
local P = require "lib/palette"

return structure.prop(harbour.container { color = P.red })
