return require("lib/city/structure").prop(require("models/future/street").tree { leaves = require("lib/city/neon").blue })
