-- Effects by EffectType and by GunType, the sound effects by number, and the music.
return {
  EffectList = {},
  EffectGunList = {},
  SFXList = require "tables/sounds",
  BGM = require "tables/music",
}
