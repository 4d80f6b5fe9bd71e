-- The deer in front of the town, with its head after the cursor.
local sway = require "scenes/title/sway"

return {
  object "Camera" {
    tag = "MainCamera", at = { 0, 1.25, -4 }, rotation = { -8, 0, 0 },
    Camera { fieldOfView = 44, shadowDistance = 40 }, AudioListener {},
  },
  object "Light" { Lighting { sunBearing = 215, sunHeight = 40 } },

  prefab "prefabs/creature/deer_figure" {
    name = "Deer", at = { 2.2, 0, 2.5 }, rotation = { 0, 240, 0 },
    override "//Head" {
      rotation = { 4, -36, -7 }, sway("RotateBy", { 0, 0, 14 }, 1.3),
      TitleHeadMove { cursor = ref "/Title Screen/Cursor", z = 2.9, x = 200 },
    },
    override "//Tail" { rotation = { 0, -25, 0 }, sway("RotateBy", { 0, 50, 0 }, 0.25) },
    override "//Jaw" { sway("RotateBy", { 9, 0, 0 }, 0.3) },
  },

  require "scenes/title/town",
}
