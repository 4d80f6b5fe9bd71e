-- The player makes a person, who is then sent out for a walk.

local S, P = require "lib/shapes", require "lib/palette"
local face_shapes, rig = require "scenes/character_edit/face_shapes", require "lib/people/rig"

local function control(name) return ref("/Controls//" .. name) end

local editor = {
  ccc = ref "/Turntable/Avatar", Charactor = ref "/Turntable", camFar = ref "/Far View", camNear = ref "/Near View",
  fatSlider = control "Fat Slider", musclesSlider = control "Muscles Slider", thinSlider = control "Thin Slider",
  slimnessSlider = control "Slimness Slider", breastSlider = control "BreastSize Slider",
  faceShapeSliders = each(face_shapes.order, function(name) return control(name .. " Slider") end),
  SkinColorButtonColor = control "Skin Swatch", EyeColorButtonColor = control "Eye Swatch", HairColorButtonColor = control "Hair Swatch",
  BeardButton = control "Beard Button", BreastButton = control "BreastSize Row", SlimButton = control "Slimness Row", ThinButton = control "Thin Row",
  hideAllPanelsButton = control "Hide Panels", maleText = control "Male Text", femaleText = control "Female Text",
  fightButton = control "Save And Fight", cursorController = control "Cursor", controlsCamera = ref "/Controls",
  saveAndGoTimeline = ref "/Story", skipButton = ref "/Ending/Skip", fader = ref "/Ending/Fader", deadText = ref "/Ending/Dead",
  selectableButtonParent = ref "/Ending/Question", rebornButton = ref "/Ending/Question/Yes",
  voice_Male = "sound/character_edit/voice_male", voice_Female = "sound/character_edit/voice_female",
}
for _, kind in ipairs { "Hair", "Shirt", "Pants", "Shoes", "Hat", "Accessory" } do editor[kind .. "Panel_M"] = control(kind .. "Panel_M") end
for _, kind in ipairs { "Hair", "Beard", "Shirt", "Pants", "Shoes", "Hat", "Accessory", "FaceEdit", "BaseEdit", "SkinColor", "EyeColor",
                        "HairColor", "UnderpantsColor" } do
  editor[kind .. "Panel"] = control(kind .. "Panel")
end

local standing = { layers = { { name = "Base", states = { { "Idle", rig.clips.idle } } } } }
local disc = {
  S.cylinder { 0.72, 0.08, at = { 0, -0.04, 0 }, bevel = 0.02, color = P.white, segments = 32 },
  S.around(12, S.sphere { 0.028, at = { 0, -0.04, 0.72 }, color = P.gold, gloss = 1, segments = 8 }),
}

return {
  object "Camera" { tag = "MainCamera", Camera { nearClip = 0.1, farClip = 170, shadowDistance = 16 }, AudioListener {}, CameraBrain {} },
  object "Far View" { at = { 0, 1.45, 4.9 }, rotation = { 4, 180, 0 }, VirtualCamera { fieldOfView = 32, blendIn = 0.4 } },
  object "Near View" { at = { 0, 1.7, 2.3 }, rotation = { 0, 180, 0 }, VirtualCamera { enabled = false, fieldOfView = 30, blendIn = 0.4 } },
  object "Light" { Lighting { sunBearing = 24, sunHeight = 30, sunIntensity = 0.66, shadowStrength = 0.7 } },

  require "scenes/character_edit/fitting_room",
  object "Turntable" {
    at = { 0, 0.16, 0 }, Model { disc },
    prefab "prefabs/people/person" { name = "Avatar", CharacterCustomController { IsYou = true }, Animator { standing } },
  },
  object "Editor" { UIControllerDEMO(editor) },
  require "scenes/character_edit/controls",
  require "scenes/character_edit/ending",
  require "scenes/character_edit/story",
}
