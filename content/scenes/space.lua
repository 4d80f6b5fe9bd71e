-- The last battle, against whoever is dreaming all this.

local P, boss_bar = require "lib/palette", require "ui/hud/boss_bar"
local battle, cutscenes, HALF = require "scenes/space/battle", require "scenes/space/cutscenes", require("models/space/scenery").HALF

local START = { at = { 0, 0, -6 }, heading = 0 }
local WALL_HEIGHT = 60

-- Unseen, and no obstacle to the camera or to shots.
local function wall(side)
  return object("Wall " .. side) {
    tag = "Wall", layer = "IgnoreRaycast", rotation = { 0, 90 * side, 0 },
    BoxCollider { size = { 2 * HALF + 4, WALL_HEIGHT, 2 }, center = { 0, WALL_HEIGHT / 2 - 2, HALF + 1 } },
  }
end

return {
  object "Sky" { Lighting {
    sunBearing = 155, sunHeight = 42, sunColor = "#FFF0DC", sunIntensity = battle.SUNLIGHT, ambientSky = "#B4B0DC", ambientGround = "#A8A0C8",
    skyTop = "#0C0A2C", horizon = "#2A1858", clouds = 0, stars = 1, night = 1, hazeStart = 900, hazeEnd = 6000,
  } },
  object "Road" { layer = "Ground", BoxCollider { size = { 2 * HALF + 2, 4, 2 * HALF + 2 }, center = { 0, -2, 0 } } },
  each(4, wall),
  prefab "prefabs/combat/kill_zone" {},
  require "lib/enemies/arena" { min = { -HALF - 2, -2, -HALF - 2 }, max = { HALF + 2, 8, HALF + 2 }, spawns = { { 0, 0, 13 } } },
  battle.object,

  require "lib/player" (START),
  prefab "prefabs/combat/wreckage" {},
  prefab "prefabs/shell/bgm_manager" {},
  require "lib/city/progress" { era = "Space", maxLevel = "E", police = { E = cutscenes.arrival }, stories = { SpaceEnd = cutscenes.sunrise } },

  override "Game UI//ThirilLevel" { active = false },
  override "Game UI/HUD/Minimap" { active = false },
  override "Game UI/HUD/Boss" { boss_bar.row("Sleep", 0, P.neonViolet, boss_bar.name("Dreamer", true)) },
  require "ui/hud/hearts",
  object "Space Manager" {
    AudioSource {}, PitchRandomizer {},
    SpaceManager {
      battleTimeline = ref "/Battle", wave1 = ref "/Battle/Wave 1", wave2 = ref "/Battle/Wave 2", wave2Time = battle.wave2Time, wave3Time = battle.wave3Time,
      bar = ref "/Game UI//Sleep/Bar", repeated = ref "/Game UI/Health/Hearts", audio = ref ".",
    },
  },
}
