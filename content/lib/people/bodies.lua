-- A male and a female body that can be customised, and their controller. Options:
--   skeleton   the path to the bones, from the object that will hold all this; without it they stand at rest
--   only       the set of the slots that are drawn, if not all of them
--   IsYou      they wear the player's avatar

local wardrobe = require "models/people/wardrobe"

local function body(name, fitted, active, o)
  local parts, anchors, renderers = {}, {}, {}
  local function add(list, slot, mesh)
    list[slot] = ref(slot .. "Mesh")
    renderers[#renderers + 1] = object(slot .. "Mesh") {
      active = not o.only or o.only[slot] or false,
      MeshRenderer { mesh = mesh, skeleton = o.skeleton and ref("../../" .. o.skeleton), materials = { "materials/body" } },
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

return function(o)
  return {
    CharacterCustomController { male = ref "Male", female = ref "Female", IsYou = o.IsYou },
    body("Male", wardrobe.male, true, o),
    body("Female", wardrobe.female, false, o),
  }
end
