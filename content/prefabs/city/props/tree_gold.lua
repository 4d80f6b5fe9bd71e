local structure, plants = require "lib/city/structure", require "models/city/plants"
local P = require "lib/palette"

return structure.prop(plants.tree { leaves = P.mix(P.yellow, P.orange, 0.4) })
