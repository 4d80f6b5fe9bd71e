local structure, harbour = require "lib/city/structure", require "models/city/harbour"

return structure.prop(harbour.buoy())
