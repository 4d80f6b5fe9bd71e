local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").twins {
  wall = N.steel, light = N.pink, accent = N.blue, height = 70, sign = "MEGACORP",
})
