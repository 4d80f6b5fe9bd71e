local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").slab {
  wall = N.plum, light = N.amber, accent = N.blue, height = 56, sign = "SLEEP PODS", word = "HOTEL",
})
