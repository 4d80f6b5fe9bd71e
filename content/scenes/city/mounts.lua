-- The stables, the Robo's pad, the dairy and the dragon's lair, along the north road.
local P, plan, zone = require "lib/palette", require "lib/city/plan", require "lib/city/zone"

local lots = plan.lots.ranch

local function yard(word, lot, color, residents)
  return object(word) {
    at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
    object "Sign" { Model { zone.arch(word:upper(), { 0, 4.5, -7 }, color, 1), drawDistance = 120 } },
    each(residents, function(resident) return prefab("prefabs/" .. resident[1]) { at = { resident[2], resident[3] or 0, 1 } } end),
  }
end

return {
  yard("Stables", lots[1], P.brown, { { "mounts/horse", -6 }, { "mounts/zebra", -2 }, { "mounts/raccoon", 2 }, { "mounts/cow", 6 } }),
  zone.on_lot("prefabs/city/zones/robo_pad", lots[2]),
  yard("Dairy", lots[3], P.teal, { { "vehicles/city/milk_cow", -4 }, { "vehicles/city/cow_car", 4, 0.5 } }),
  -- These two appear once the player has been to space.
  yard("Lair", lots[4], P.darkRed, { { "mounts/dragon", -3 }, { "mounts/flying_cow", 6 } }),
}
