-- A cow that looks on, and hops for joy while "Completed" is set.
local cow = require "models/enemies/cow"
local clips = cow.rig.clips

return object "Cow" {
  bone_objects(cow.rig.bones),
  MeshRenderer { mesh = cow.body },
  Animator { {
    parameters = { Completed = "Bool" },
    layers = { { states = {
      { "Idle", clips.idle, transitions = { { "Hop", "Completed", duration = 0.1 } } },
      { "Hop", with(clips.jump, { loop = true }), transitions = { { "Idle", "not Completed", duration = 0.2 } } },
    } } },
  } },
}
