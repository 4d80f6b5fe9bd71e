local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").stack {
  wall = N.ink, light = N.green, accent = N.pink, height = 44, sign = "CLONES", durability = 4,
})
