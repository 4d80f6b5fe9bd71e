local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").slab {
  wall = N.ink, light = N.blue, accent = N.pink, height = 78, sign = "DATA BANK", word = "DATA",
})
