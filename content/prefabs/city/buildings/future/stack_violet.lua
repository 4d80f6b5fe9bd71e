local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").stack {
  wall = N.plum, light = N.violet, accent = N.amber, height = 66, sign = "FLATS",
})
