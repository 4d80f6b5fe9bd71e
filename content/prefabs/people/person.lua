-- A person who can be customised: one skeleton, and a male and a female body of which one is shown.

local rig, bodies = require "lib/people/rig", require "models/people/wardrobe"

local function body(name, fitted, active)
  local parts, anchors, renderers = {}, {}, {}
  local function add(list, slot, mesh)
    list[slot] = ref(slot .. "Mesh")
    renderers[#renderers + 1] = object(slot .. "Mesh") {
      MeshRenderer { mesh = mesh, skeleton = ref "../../Bones", materials = { "materials/body" } },
    }
  end
  for slot, mesh in pairs(fitted.parts) do add(parts, slot, mesh) end
  add(parts, "Hair", fitted.wardrobe.presets.Hair[1].model)
  add(parts, "Beard")
  for _, slot in ipairs { "Hat", "Shirt", "Pants", "Shoes", "Accessory" } do add(anchors, slot) end
  return object(name) {
    active = active, renderers,
    CharacterCustomization {
      characterParts = parts, clothesAnchors = anchors, wardrobe = fitted.wardrobe, bodyMaterial = "materials/body",
      oneWayShapes = { "Eye_Close", "Mouth_Open", "Sadness", "Surprise", "Angry" },
    },
  }
end

return object "Person" {
  CharacterCustomController { male = ref "Male", female = ref "Female" },
  object "Bones" { bone_objects(rig.bones) },
  body("Male", bodies.male, true),
  body("Female", bodies.female, false),
}
