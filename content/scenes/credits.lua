return {
  object "Camera" { tag = "MainCamera", at = { 0, 1.25, -4 }, rotation = { -9, 0, 0 }, Camera { fieldOfView = 44, shadowDistance = 40 }, AudioListener {} },
  object "Dusk" {
    Lighting {
      sunBearing = 250, sunHeight = 16, sunColor = "#FFB070", skyTop = "#4A4A9C", horizon = "#FFB58A", cloudColor = "#FFD0C0",
      ambientSky = "#8F88B8", night = 0.8, stars = 0.3,
    },
  },
  require "scenes/title/town",
  prefab "prefabs/creature/deer_figure" { name = "Deer", at = { -2.75, 0, 2.6 }, rotation = { 0, 125, 0 } },
  prefab "prefabs/shell/credits_roll" {},
  prefab "prefabs/shell/bgm_manager" {},
}
