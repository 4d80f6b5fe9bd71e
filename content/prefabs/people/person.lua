-- A person who can be customised: one skeleton, and a male and a female body of which one is shown.

return object "Person" {
  object "Bones" { bone_objects(require("lib/people/rig").bones) },
  require "lib/people/bodies" { skeleton = "Bones" },
}
