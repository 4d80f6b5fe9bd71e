local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").shop {
  wall = N.ink, light = N.blue, accent = N.green, height = 25, sign = "ROBOTS", word = "SALE",
})
