local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").slab {
  wall = N.steel, light = N.blue, accent = N.blue, height = 42, sign = "POLICE", word = "OBEY", durability = 4,
})
