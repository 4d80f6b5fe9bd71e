local structure, harbour = require "lib/city/structure", require "models/city/harbour"
local P = require "lib/palette"

return structure.prop(harbour.sailing_boat { color = P.navy })
