-- The fight with the Tenth and the Eleventh Deer.
local P = require "lib/palette"
local boss_bar, plaza, stories = require "ui/hud/boss_bar", require "scenes/boss_deer/plaza", require "scenes/boss_deer/stories"

local START = { at = { 0, 0, -9 }, heading = 0 }
local EDGE = plaza.RADIUS * 0.96

return {
  object "Sky" { Lighting(require("lib/city/skies").neon) },
  plaza.set "Plaza", stories.backlot,
  prefab "prefabs/combat/kill_zone" {},
  require "lib/enemies/arena" { min = { -EDGE, -2, -EDGE }, max = { EDGE, 4, EDGE }, spawns = {} },
  object "Start" { at = START.at },
  require "lib/player" (START),
  prefab "prefabs/combat/wreckage" {},
  prefab "prefabs/shell/bgm_manager" {},
  require "lib/city/progress" {
    era = "BossDeer", maxLevel = "E", police = { E = stories.entrance }, stories = { BossDeerStand = stories.stand, BossDeerEnd = stories.victory },
  },
  override "Progress" { Zones { ZoneInfos = { Other = { ref "/Start" } } } },

  prefab "prefabs/enemies/tenth_deer" { at = { 3.5, 0, 4 }, rotation = { 0, 180, 0 } },
  prefab "prefabs/enemies/eleventh_deer" { active = false, at = { -3, 0, 20 }, rotation = { 0, 180, 0 } },

  -- The usual boss bar is the second deer's, so the first has one of its own.
  override "Game UI//ThirilLevel" { active = false },
  override "Game UI/HUD/Minimap" { active = false },
  override "Game UI/HUD/Boss" { boss_bar.row("First Bar", 0, P.neonPink, boss_bar.name("FirstDeer", true)) },
  override "Game UI/HUD/Boss/Slot" { active = false, at = { 0, 64, 0 }, override "Boss Bar/Bar/Fill" { UIImage { color = P.neonBlue } } },
  require "ui/hud/hearts",
  object "Fight" { BossDeerManager {
    deer1 = ref "/Tenth Deer", deer2 = ref "/Eleventh Deer", bossDeer1 = ref "/Tenth Deer", repeated = ref "/Game UI/Health/Hearts",
    deer1HP = ref "/Game UI//First Bar/Bar", deer2HP = ref "/Game UI//Boss Bar/Bar", deer2HPObject = ref "/Game UI/HUD/Boss/Slot",
  } },
}
