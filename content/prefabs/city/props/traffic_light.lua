local structure, street = require "lib/city/structure", require "models/city/street"

return structure.prop(street.traffic_light())
