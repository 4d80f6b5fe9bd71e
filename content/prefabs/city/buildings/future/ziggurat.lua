local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").ziggurat {
  wall = N.plum, light = N.amber, accent = N.pink, sign = "MUSEUM",
})
