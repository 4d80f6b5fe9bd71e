-- The boss deer's gate, and the flight from it. List it after "lib/city/progress", whose managers it completes.
local P = require "lib/palette"

return {
  require("lib/city/zone").on_lot("prefabs/city/zones/boss_gate", require("lib/city/plan").lots.bossGate),
  require "lib/city/wormhole" ("Boss Wormhole", { P.neonPink, P.gold, P.white }),
  override "Progress" { EraManager { wormhole2 = ref "/Boss Wormhole" }, CityTimelineManager { bossDeerGate = ref "/Boss Gate" } },
}
