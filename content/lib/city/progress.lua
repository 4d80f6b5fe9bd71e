-- What a city scene needs for its disaster level and its cut-scenes. List it after "ui/game_ui". Options:
--   era, level (the one that it starts at), maxLevel
--   police, stories   inactive cut-scenes, by DisasterLevel and by PlayableType; each is a list of one object
local style, w = require "ui/style", require "ui/widgets"
local badges = require("ui/hud/thrill").badges

local function hud(name) return ref("/Game UI//" .. name) end

local function cast(scenes, objects)
  local directors = {}
  for key, scene in pairs(scenes or {}) do
    directors[key] = ref("/" .. scene[1].__name)
    table.insert(objects, scene)
  end
  return directors
end

return function(o)
  local cutscenes = {}
  local police, stories = cast(o.police, cutscenes), cast(o.stories, cutscenes)
  return {
    override "Game UI//ThirilLevel" { active = true },
    object "Progress" {
      EraManager { _CurrentEra = o.era }, ZoneManager {}, Zones {},
      -- This must start first: it chooses the music that the first level asks for.
      CityTimelineManager { PolicePlayables = police, NormalPlayables = stories, LoadBlack = ref "Black" },
      ThrillManager {
        CurrentDisasterLV = o.level, maxLevel = o.maxLevel, AlphabetSprites = badges,
        DisasterLVImage_Front = hud "Thrill Front", DisasterLVImage_Front2 = hud "Thrill Crest", DisasterLVImage_Back = hud "Thrill Back",
      },
      w.canvas "Black" { active = false, order = style.order.popup, w.box "Cover" { radius = 0, inset = -2, color = "#1A1220" } },
    },
    cutscenes,
  }
end
