local N = require "lib/city/neon"

return require("lib/city/structure").building(require("models/future/towers").pod {
  wall = N.pearl, light = N.blue, accent = N.pink,
})
