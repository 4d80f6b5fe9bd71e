local plan = require "lib/city/plan"
local square = plan.blocks.square

return {
  require "scenes/future/town",
  require "scenes/future/pickups",
  prefab "prefabs/combat/kill_zone" {},
  require "scenes/city/arena",
  prefab "prefabs/enemies/count_editor_future" {},
  require "scenes/city/civilians",
  require "scenes/future/residents",
  require "scenes/city/curios",
  require "scenes/future/traffic",
  prefab "prefabs/city/props/tesseract" { at = { square.x, plan.kerb, square.z - 10 } },
  prefab "prefabs/city/props/construction_robot" {},
  object "Start" { at = plan.start.at, rotation = { 0, plan.start.heading, 0 } },
  require "lib/player" (plan.start),
  -- As in the present, nothing heals the deer.
  override "Brambok" { DStatus { Durability = 3 } },
  prefab "prefabs/combat/wreckage" {},
  prefab "prefabs/combat/light_saber" { at = { 42, plan.kerb, 9 } },
  prefab "prefabs/shell/bgm_manager" {},
  object "Clock" { TimeManager { timeDisplay = ref "/Game UI//Clock", initialHour = 19 } },
  require "lib/city/progress" { era = "Future", police = require "scenes/future/police" },
  require "scenes/future/zones",
  require "scenes/future/boss_gate",
}
