local art = require("models/enemies/equines").horse

return require "lib/mounts/mount" { name = "Riding Horse", type = "Horse", rig = art.rig, model = art.body, girth = 0.33, extra = 4 }
