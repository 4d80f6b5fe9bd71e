-- Effects by EffectType and by GunType, the sound effects by number, and the music.
return {
  EffectList = require "tables/effect_list",
  EffectGunList = {},
  SFXList = require "tables/sounds",
  BGM = require "tables/music",
}
