local structure, homes = require "lib/city/structure", require "models/city/homes"

return structure.building(homes.barn())
