local art, people = require "models/mounts/raccoon", require "lib/people/rig"

local stroll = { parameters = { Walk = "Float" }, layers = { { states = { { "Stroll", x = "Walk", blend = { { people.clips.idle, 0 }, { people.clips.walk, 1 } } } } } } }

return require "lib/mounts/mount" {
  name = "Raccoon", type = "Raccoon", rig = art.rig, model = art.body, girth = 0.4, extra = 2,
  mounted = call(".", "RaccoonRoll.Mounted"), dismounted = call(".", "RaccoonRoll.DisMounted"),
  RaccoonRoll { humanTransform = ref "Disguise", humanAnimator = ref "Disguise/Person" },
  object "Disguise" {
    at = { 0, 1.2, 0 },
    object "Person" { active = false, Model { require("models/people/civilians").male[1] }, Animator { stroll } },
    object "Smoke" { active = false, at = { 0, 0.8, 0 }, require("lib/particles").puffs { burst = 20, spread = 180 } },
  },
}
