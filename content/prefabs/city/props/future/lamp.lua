return require("lib/city/structure").prop(require("models/future/street").lamp())
