return { color = require("lib/palette").yellow, gloss = 0.6 }
