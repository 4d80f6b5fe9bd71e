local structure, plants = require "lib/city/structure", require "models/city/plants"

return structure.prop(plants.flowers())
