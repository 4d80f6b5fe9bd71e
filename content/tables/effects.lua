-- Effects by EffectType and by GunType, the sound effects by number, and the music.
local P, ammunition = require "lib/palette", require "models/weapons/ammunition"

return {
  EffectList = require "tables/effect_list",
  EffectGunList = require "tables/guns",
  SushiMeshes = each({ P.coral, P.red, P.yellow, P.pink }, ammunition.nigiri),
  SFXList = require "tables/sounds",
  BGM = require "tables/music",
}
