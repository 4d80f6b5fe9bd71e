-- Effects by EffectType and by GunType, the sound effects by number, and the music.
local P, ammunition = require "lib/palette", require "models/weapons/ammunition"

return {
  EffectList = require "tables/effect_list",
  EffectGunList = require "tables/guns",
  SushiMeshes = each({ P.coral, P.red, P.yellow, P.pink }, ammunition.nigiri),
  SFXList = require "tables/sounds",
  SE_CAR_AccelLow = "sound/vehicles/engine_low_load", SE_CAR_DecelLow = "sound/vehicles/engine_low_coast",
  SE_CAR_AccelHigh = "sound/vehicles/engine_high_load", SE_CAR_DecelHigh = "sound/vehicles/engine_high_coast",
  SE_CAR_AccelLow_SF = "sound/vehicles/turbine_low_load", SE_CAR_DecelLow_SF = "sound/vehicles/turbine_low_coast",
  SE_CAR_AccelHigh_SF = "sound/vehicles/turbine_high_load", SE_CAR_DecelHigh_SF = "sound/vehicles/turbine_high_coast",
  BGM = require "tables/music",
}
