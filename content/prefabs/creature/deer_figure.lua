-- What the four-legged creature looks like: one skeleton, and the skins that can be shown on it.

local rig = require "models/creature/deer_rig"

local function skin(name, model, active)
  return object(name) { active = active, Model { "models/creature/" .. model, skeleton = ref ".." } }
end

local function anchor(bone, name, at)
  return override("//" .. bone) { object(name) { at = at - rig.at[bone] } }
end

return object "Figure" {
  bone_objects(rig.bones),
  override "//NeckBase" { StretchBone { tip = ref "NeckTop", target = ref "../Head" } },
  override "//Head" {
    object "Antler Set" {
      object "Antlers" { Model { "models/creature/antlers" } },
      object "SpaceAntlers" { active = false, Model { "models/creature/space_antlers" } },
    },
  },
  skin("DeerMesh", "deer", true),
  skin("TigerMesh", "tiger", false),
  skin("BearMesh", "bear", false),
  skin("GiraffeMesh", "giraffe", false),

  -- The loaf rides below the spine, and its ends chase two of the unseen legs.
  anchor("Spine", "BreadRest", { 0, 0.4, 0 }),
  anchor("LeftUpperArm", "BreadFrontTarget", { 0, 0.5, 0.95 }),
  anchor("RightThigh", "BreadBackTarget", { 0, 0.5, -0.85 }),
}
