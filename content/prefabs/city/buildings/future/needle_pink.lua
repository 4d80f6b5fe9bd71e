local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").needle {
  wall = N.plum, light = N.pink, accent = N.violet, height = 92, sign = "SKY BAR", durability = 6,
})
