-- What is earned by playing, along the north half of the east row; the two battles there; and the sushi ship.
local P, plan, secrets = require "lib/palette", require "lib/city/plan", require "lib/city/secrets"

local lots = plan.lots
local SKINS = {
  { "DLC_Skin_Tiger", "TIGER", P.orange, "models/creature/tiger", 1.7, beside = "DLC_KoalaBeam" },
  { "DLC_Skin_Bear", "BEAR", P.blue, "models/creature/bear", 1.7, beside = "DLC_Chainsaw", prize = "MaxPower" },
  { "DLC_Skin_Giraffe", "GIRAFFE", P.green, "models/creature/giraffe", 1.1, beside = "DLC_KoalaBeam_Holo" },
  { "DLC_Skin_You", "YOU", P.purple, require("models/people/civilians").male[2], 1.7, beside = "DLC_GatlingGun", prize = "NoDamage" },
}
local FIRST_LOT, ROAD = 5, 120

local boxes = {}
local row = each(SKINS, function(skin, index)
  local lot = lots.eastRow[FIRST_LOT + index - 1]
  table.insert(boxes, ref("//" .. skin[1] .. " Box"))
  table.insert(boxes, ref("//" .. skin.beside .. " Box"))
  return object("Lot " .. index) {
    at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
    secrets.skin(skin), with(secrets.equipment(skin.beside, P.red), { at = { -7, 0, 2 } }),
  }
end)

return {
  object "Extras" {
    DLCParent { Ship = ref "Berth/Sushi Ship", SecretBoxes = boxes, dolphinParent = ref "Dolphins", tornadeParent = ref "Storm" },
    row,
    object "Dolphins" {
      active = false,
      each({ 45, 70, 100 }, function(z) return prefab "prefabs/enemies/dolphin" { at = { ROAD, 0, z }, rotation = { 0, 90, 0 } } end),
    },
    object "Storm" { active = false, prefab "prefabs/city/extras/tornado" { at = { ROAD, 0, -10 } } },
    object "Berth" {
      at = { lots.ship.x - 12, plan.seaLevel, plan.quay.z - plan.quay.depth / 2 - 4.6 }, rotation = { 0, lots.ship.heading, 0 },
      DLCShipPosition {}, prefab "prefabs/city/extras/sushi_ship" {},
    },
  },
  require "ui/extras",
}
