local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").shop {
  wall = N.plum, light = N.amber, accent = N.pink, height = 18, sign = "NOODLES", word = "EAT",
})
