return { color = require("lib/palette").wood }
