-- Everything that can be picked up, by DEquipType. `file` names its pickup in "prefabs/pickups", which shows
-- `shape`. A row with a `gun` is worn as a pair in the rack on the head: its `class` fires as `gunType`
-- and hurts as `attack`, and both of those default to the type's own name.
local P = require "lib/palette"
local old, new, gear = require "models/weapons/firearms", require "models/weapons/future_guns", require "models/weapons/gear"

local function gun(type, file, model, o)
  return with({ type = type, file = file, gun = model, shape = { at = { 0, 0.05, -0.15 }, model.shape, model.barrels or false } }, o)
end

local function other(type, file, shape, height)
  return { type = type, file = file, shape = { at = { 0, -(height or 0) / 2, 0 }, shape }, color = P.neonBlue }
end

local catalogue = {
  gun("DesertEagle", "hand_cannon", old.hand_cannon, { class = DEquip_DesertEagle }),
  gun("Revolver", "revolver", old.revolver),
  gun("AK47", "assault_rifle", old.assault_rifle, { class = DEquip_AK47 }),
  gun("SubMachineGun", "submachine_gun", old.submachine),
  gun("MiniGun", "minigun", old.minigun, { class = DEquip_GAT01, spins = true, gunType = "SubMachineGun", attack = "DLC_GatlingGun" }),
  gun("Remington", "pump_shotgun", old.pump_shotgun, { class = DEquip_Remington, gunType = "SG01", attack = "DMR01" }),
  gun("Rpg", "rocket_launcher", old.rocket_launcher, { class = DEquip_Rpg, gunType = "GLA01", attack = "GLA01" }),
  gun("Grenade", "grenade_sling", old.grenade_sling),
  gun("RabbitGun", "carrot_rifle", old.carrot_rifle),
  gun("Fish", "fish", old.fish, { gunType = "FishWater", attack = "FishWater" }),
  gun("ChinaHead", "festival_dragon", old.festival_dragon, { gunType = "LA", attack = "Shot1" }),

  gun("P01", "plasma_pistol", new.plasma_pistol),
  gun("GLA01", "grenade_launcher", new.grenade_launcher, { class = DEquip_GLA01 }),
  gun("GAT01", "pulse_rotary", old.pulse_rotary, { class = DEquip_GAT01, spins = true }),
  gun("SG01", "scatter_gun", new.scatter_gun, { class = DEquip_SG01 }),
  gun("FT01", "lightning_gun", new.lightning_gun, { class = DEquip_FT01 }),
  gun("DMR01", "rail_rifle", new.rail_rifle),
  gun("SMG02", "pulse_smg", new.pulse_smg),
  gun("LMG01", "heavy_machine_gun", new.heavy_machine_gun),
  gun("EG01", "energy_cannon", new.energy_cannon, { class = DEquip_EG01 }),

  gun("DLC_GoldenGun", "golden_gun", old.golden, { class = DEquip_GoldenGun }),
  gun("DLC_GatlingGun", "gatling_gun", old.gatling, { class = DEquip_MiniGun }),
  gun("DLC_Sushi", "sushi_roller", old.sushi_roller, { class = DEquip_Sushi }),

  other("DLC_Chainsaw", "chain_saw", { at = { 0, 0, -0.35 }, gear.saw, gear.saw_chain }, 0.25),
  other("DLC_KoalaBeam", "koala", gear.koala(P.grey, P.white), 0.55),
  other("DLC_KoalaBeam_Holo", "holo_koala", gear.koala(P.neonBlue, P.white, 0.8), 0.55),
  other("RocketPods", "rocket_pods", { scale = 0.8, gear.rocket_pods }, 0.3),
  other("ChinaHip", "firecrackers", gear.firecrackers, 0.15),
  other("FlightUnit", "flight_unit", { scale = 0.65, rotation = { -35, 0, 0 }, gear.flight_unit }),
  other("LA", "leg_jets", gear.leg_jets),
  other("Boots", "boots", { scale = 1.8, mirror = true, { at = { 0.09, 0, 0 }, gear.boot } }, 0.5),
  other("Juke", "jukebox", { scale = 1.3, gear.jukebox }, 0.6),
  other("NoDamage", "halo", gear.halo, 0.65),
  other("MaxPower", "barbell", gear.barbell, 0.4),
  other("Key", "key", gear.key),
}

for _, row in ipairs(catalogue) do
  row.pickup = "prefabs/pickups/" .. row.file
  catalogue[row.type] = row
end

return catalogue
