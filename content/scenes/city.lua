local plan = require "lib/city/plan"
local rhino, park = plan.lots.plaza[1], plan.blocks.park

return {
  require "scenes/city/terrain",
  require "scenes/city/roads",
  require "scenes/city/buildings",
  require "scenes/city/squares",
  require "scenes/city/furniture",
  require "scenes/city/shore",
  require "scenes/city/outskirts",
  prefab "prefabs/residents/rhino" { at = { rhino.x, plan.kerb, rhino.z }, rotation = { 0, -45, 0 }, scale = 2 },
  require "scenes/city/power_plant",
  require "scenes/city/pickups",
  prefab "prefabs/combat/kill_zone" {},
  require "scenes/city/enemies",
  require "scenes/city/civilians",
  require "scenes/city/residents",
  require "scenes/city/curios",
  require "scenes/city/traffic",
  require "scenes/city/mounts",
  object "Start" { at = plan.start.at, rotation = { 0, plan.start.heading, 0 } },
  require "lib/player" (plan.start),
  -- Nothing heals the deer, and it has to last all the way to level A.
  override "Brambok" { DStatus { Durability = 3 } },
  prefab "prefabs/combat/wreckage" {},
  -- Every flower bed in town shares the park's material, and so leans away from the deer; a hurt one flops through.
  prefab "prefabs/city/props/flowers" { name = "Park Flowers", at = { park.x - 9, plan.kerb, park.z - 13 } },
  object "Flower Sway" {
    PosToShader {
      positionTargetTransform = ref "/Brambok//Hit Box", positionTargetTransform_Damaged = ref "/Brambok//PelvisBody",
      RendererList = { ref "/Park Flowers" },
    },
  },
  prefab "prefabs/combat/katana" { at = { 36, plan.kerb, 10 } },
  prefab "prefabs/combat/light_saber" { at = { plan.pier.x, plan.kerb, plan.pier.z - 20 } },
  prefab "prefabs/shell/bgm_manager" {},
  require "scenes/city/day_and_night",
  override "Day And Night" { TimeManager { timeDisplay = ref "/Game UI//Clock" } },
  require "lib/city/progress" {
    era = "Normal", police = require "scenes/city/police",
    stories = {
      Gun = require "scenes/city/stories/gun",
      AKIRA = require "scenes/city/stories/red_bike",
      Robo = require "scenes/city/stories/robo",
      Bread = require "scenes/city/stories/bread",
      TimeTravel = require "scenes/city/stories/portal",
      BossDog = require "scenes/city/stories/boss_dog",
    },
  },
  require "scenes/city/zones",
  require "scenes/city/boss_gate",
  require "scenes/city/extras",
}
