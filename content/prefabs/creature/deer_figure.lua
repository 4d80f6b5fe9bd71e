-- What the four-legged creature looks like: one skeleton, and the skins that can be shown on it.

local rig = require "models/creature/deer_rig"

local function skin(name, model, active)
  return object(name) { active = active, Model { "models/creature/" .. model, skeleton = ref ".." } }
end

return object "Figure" {
  bone_objects(rig.bones),
  override "//NeckBase" { StretchBone { tip = ref "NeckTop", target = ref "../Head" } },
  override "//Head" { object "Antlers" { Model { "models/creature/antlers" } } },
  skin("DeerMesh", "deer", true),
}
