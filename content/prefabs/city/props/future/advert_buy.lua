return require("lib/city/structure").prop(require("models/future/street").advert { text = "BUY MORE", light = require("lib/city/neon").green })
