return { color = require("lib/palette").steel, gloss = 0.6 }
