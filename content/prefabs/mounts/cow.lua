local art = require "models/enemies/cow"

return require "lib/mounts/mount" {
  name = "Riding Cow", type = "Cow", rig = art.rig, model = art.body, girth = 0.43,
  object "Key" { at = { 0, 0.8, 0 }, SphereCollider { radius = 0.4, isTrigger = true }, SwitchKey { KeyType = "Cow" } },
}
