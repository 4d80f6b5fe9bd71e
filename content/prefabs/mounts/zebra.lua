local art = require("models/enemies/equines").scrolling_zebra()

return require "lib/mounts/mount" {
  name = "Riding Zebra", type = "Zebra", rig = art.rig, model = art.body, girth = 0.33, extra = 6,
  renderer = { materials = { { shader = "stripes", textureScale = { 0, 0 } } } }, skin = ZebraSkin {},
}
