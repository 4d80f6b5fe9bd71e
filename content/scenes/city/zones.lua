-- The town's zones. List it after "lib/city/progress", whose managers it completes.
local P, plan, zone = require "lib/palette", require "lib/city/plan", require "lib/city/zone"
local place, showcase, wormhole = require "lib/city/place", require "lib/city/showcase", require "lib/city/wormhole"

local lots = plan.lots
local EXHIBITS = { { "ShowingFlight", "FlightUnit" }, { "ShowingBoots", "Boots" }, { "ShowingLA", "LA" }, { "ShowingFish", "Fish" } }

local function landmark(name, lot) return zone.on_lot("prefabs/city/zones/" .. name, lot) end

local rooms = {}
local showcases = each(EXHIBITS, function(exhibit, index)
  local type, lot = exhibit[1], lots.eastRow[index]
  rooms[type] = { LockedObject = ref("/" .. type .. "/Locked"), UnlockedObject = ref("/" .. type .. "/Unlocked") }
  return with(showcase(type, exhibit[2]), { at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 } })
end)

local _, prop = place.within(lots.plaza[3])

return {
  landmark("othello_stand", lots.fairground[1]), landmark("puzzle_stand", lots.fairground[2]),
  landmark("toaster", lots.fairground[3]), landmark("police_desk", lots.fairground[4]),
  landmark("time_gate", lots.plaza[2]), landmark("loose_dog", lots.plaza[3]), prop("bench", 4, 3, 200), prop("hydrant", -1.4, 0.6),
  showcases,
  require "ui/keys" (rooms),
  wormhole("Wormhole", { P.neonBlue, P.neonViolet, P.white }),
  override "Progress" {
    EraManager { wormhole = ref "/Wormhole", animator = ref "/Time Gate/Portal/Iris" },
    Zones {
      CanUse_EnemyEditor = ref "/Police Desk/Siren",
      ZoneInfos = {
        Other = { ref "/Start" }, TimeTravel = { ref "/Time Gate/Spawn" },
        Othello = { ref "/Othello Stand/Spawn", "Othello" }, AnimalPuzzle = { ref "/Puzzle Stand/Spawn", "Animal Puzzle" },
      },
    },
  },
}
