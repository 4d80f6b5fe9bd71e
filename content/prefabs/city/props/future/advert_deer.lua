return require("lib/city/structure").prop(require("models/future/street").advert { text = "NO DEER", light = require("lib/city/neon").pink })
