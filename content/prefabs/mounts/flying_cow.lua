-- A cow that handles as the dragon does: an unseen animal moves, and she goes along.
local cow, rig = require "lib/mounts/cow", require("models/enemies/cow").rig

return require "lib/mounts/mount" {
  name = "Flying Cow", type = "Dragon", rig = rig, girth = 0.43, flight = rig.clips.fall,
  CowFly(cow.links "Cow"), object "Cow" { cow.figure() },
}
