-- The future's zones: the way home, and the police desk. List it after "lib/city/progress", whose managers it completes.
local P, plan, zone = require "lib/palette", require "lib/city/plan", require "lib/city/zone"

local lots = plan.lots

return {
  zone.on_lot("prefabs/city/zones/time_gate", lots.plaza[2]), zone.on_lot("prefabs/city/zones/police_desk", lots.fairground[4]),
  require "lib/city/wormhole" ("Wormhole", { P.yellow, P.leaf, P.sky }),
  override "Progress" {
    EraManager { wormhole = ref "/Wormhole", animator = ref "/Time Gate/Portal/Iris" },
    Zones { CanUse_EnemyEditor = ref "/Police Desk/Siren", ZoneInfos = { Other = { ref "/Start" }, TimeTravel = { ref "/Time Gate/Spawn" } } },
  },
  each({ "Minimap", "Map" }, function(map)
    return { override("Game UI//" .. map .. "/Landmarks") { active = false }, override("Game UI//" .. map .. "/Future Landmarks") { active = true } }
  end),
}
