local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").shop {
  wall = N.steel, light = N.green, accent = N.violet, height = 15, sign = "GRASS", word = "REAL",
})
