-- What a city scene needs for its disaster level. List it after "ui/game_ui". Options: era, level (the one that it
-- starts at), maxLevel.
local badges = require("ui/hud/thrill").badges

local function hud(name) return ref("/Game UI//" .. name) end

return function(o)
  return {
    override "Game UI//ThirilLevel" { active = true },
    object "Progress" {
      EraManager { _CurrentEra = o.era },
      ThrillManager {
        CurrentDisasterLV = o.level, maxLevel = o.maxLevel, AlphabetSprites = badges,
        DisasterLVImage_Front = hud "Thrill Front", DisasterLVImage_Front2 = hud "Thrill Crest", DisasterLVImage_Back = hud "Thrill Back",
      },
    },
  }
end
