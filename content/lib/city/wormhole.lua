-- The flight through a wormhole in the given colours, far above the town. It plays when it is switched on.
local S, P, cutscene = require "lib/shapes", require "lib/palette", require "lib/cutscene"
local rig = require "models/creature/deer_rig"

local SECONDS, RINGS, GAP = 7.4, 70, 5
local JUNK = { "cone", "hydrant", "bench", "postbox", "barrel", "traffic_light", "phone_box", "crate" }

return function(name, colors)
  local rand = random(#name)
  local rings = each(RINGS, function(i)
    return S.torus { 4.6, 0.14, at = { 0.7 * math.sin(i / 3), 0.7 * math.cos(i / 4), GAP * i }, axis = "z", rotation = { 0, 0, 11 * i },
                     color = colors[i % #colors + 1], sides = 4, segments = 6 }
  end)
  local pixels = each(16 * 16, function() return rand() < 0.15 and P.mix(rand(colors), "#1A1230", 0.55) or "#1A1230" end)
  local streaks = { shader = "unlit", texture = { size = { 16, 16 }, pixels = pixels }, textureScale = { 2, 1 } }
  local function unlit(shape) return Model { shape, materials = { "materials/unlit" }, castShadows = false, drawDistance = 500 } end

  return object(name) {
    active = false, at = { 0, 1500, 0 },
    object "Dark" { unlit {
      twoSided = true, S.cylinder { 9, 110, at = { 0, 0, 25 }, axis = "z", color = "#1A1230" },
      S.disc { 2.2, at = { 0, 0, 76 }, color = P.white },
    } },
    object "Tunnel" {
      at = { 0, 0, 25 }, rotation = { 90, 0, 0 }, Wormhole { tunnelTextureSpeed = 1.5 },
      Model { { S.cylinder { 8, 110, open = true, twoSided = true, color = P.white } }, materials = { streaks }, castShadows = false, drawDistance = 500 },
    },
    object "Rings" {
      unlit(rings),
      each(JUNK, function(prop, i)
        local junk = prefab("prefabs/city/props/" .. prop) {}
        return object("Junk " .. i) { at = { rand(1.6, 3) * (i % 2 * 2 - 1), rand(-2.5, 1.5), 34 * i }, rotation = { rand(0, 360), rand(0, 360), 0 }, junk }
      end),
    },
    object "Traveller" { prefab "prefabs/creature/deer_figure" { at = { 0, -0.9, 0 } } },
    cutscene {
      duration = SECONDS, playOnAwake = true, hold = true,
      cameras = {
        { 0, from = { 0.8, 0.8, -6 }, to = { -0.6, 0.3, -3.8 }, look = { 0, 0, 2 }, lens = 62 },
        { 3.2, from = { 1.6, 0.4, 3 }, to = { -1.4, 0.2, 2.4 }, look = { 0, 0.2, 0 }, lens = 55 },
        { 5.2, from = { 0, 0.4, -4 }, look = { 0, 0, 10 }, lens = 70 },
      },
      captions = { { 1, 5, "zones/Wormhole" } },
      fade = { { 0, 1 }, { 0.4, 0 }, { 6.4, 0 }, { 6.9, 1 } },
      moves = {
        { ref "Rings", position = { { 0, { 0, 0, -20 } }, { SECONDS, { 0, 0, 70 - GAP * RINGS }, "InSine" } } },
        { ref "Traveller",
          position = { { 5.2, { 0, 0, 0 } }, { 6.8, { 0, 0, 45 }, "InCubic" } },
          rotation = { { 0, { 0, 0, 0 } }, { SECONDS, { 50, 40, 800 }, "Linear" } } },
      },
      animations = { { ref "Traveller/Figure", { { 0, rig.clips.fall } } } },
    },
  }
end
