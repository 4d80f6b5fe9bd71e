local structure, civic = require "lib/city/structure", require "models/city/civic"

return structure.building(civic.factory())
