local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").needle {
  wall = N.steel, light = N.green, accent = N.blue, height = 58, sign = "FRESH AIR",
})
