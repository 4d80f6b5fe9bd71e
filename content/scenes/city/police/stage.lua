-- What the police cut-scenes share. They play in the street before the station: the origin is the middle of the
-- road, the station's door is at -Z, and an actor with a heading of 0 faces away from it.
local cutscene, particles, plan = require "lib/cutscene", require "lib/particles", require "lib/city/plan"
local style, w, vec = require "ui/style", require "ui/widgets", require "lib/vec"
local badges = require("ui/hud/thrill").badges

local stage = { KERB = plan.kerb, DOOR = -11.5 }

local ORIGIN, HEADING = vec(plan.blocks.services.x + 11, 0, 0), 180
local BADGE = { E = 1, D = 2, C = 3, B = 4, A = 5 }
local CARD_TIME = 1.9

-- A place in the town, as the stage sees it.
function stage.from_town(x, y, z) return (vec(x, y, z) - ORIGIN):turned(-HEADING) end

function stage.actor(figure, name, at, heading)
  return prefab("prefabs/enemies/figures/" .. figure) { name = name, at = at, rotation = { 0, heading or 0, 0 } }
end

function stage.dust(name, at, size)
  return object(name) { active = false, at = at, scale = size, particles.puffs { realTime = true, burst = 14 } }
end

function stage.jolt(strength) return ImpulseSource { strength = strength, duration = 0.6 } end
function stage.shake(at) return { at, call(".", "ImpulseSource.GenerateImpulse") } end

stage.skip = require "ui/skip_button"(call("/Progress", "CityTimelineManager.SkipTimeline"), { term = "police/Skip", active = true })

local function overlay(level, terms)
  return w.canvas "Overlay" {
    order = style.order.menu,
    stage.skip,
    w.panel "Card" {
      active = false, anchor = "bottom", pivot = "center", at = { 30, 128 }, size = { 520, 120 }, rotation = 2,
      color = level == "E" and style.teal or style.red, blocksPointer = false,
      w.picture "Badge" { anchor = "left", pivot = "center", size = { 170, 170 }, sprite = badges[BADGE[level]], color = style.yellow },
      w.title "Kind" { inset = { 96, 10, 20, 76 }, term = "hud/Thrill", fontSize = 24 },
      w.title "Name" { inset = { 96, 42, 20, 10 }, term = terms .. level, fontSize = 50, wrap = false },
    },
  }
end

-- `scene` is what lib/cutscene takes, and `cast` the objects. It ends on the level's title card, whose
-- words are the term `terms` .. level.
-- It comes in a list, as it is no prefab: it only works within the scene.
function stage.scene(level, scene, cast, terms)
  local card_at = scene.duration - CARD_TIME
  return { object("Police " .. level) {
    active = false, at = ORIGIN, rotation = { 0, HEADING, 0 }, cast, overlay(level, terms or "police/"),
    cutscene(with(scene, {
      activations = with(scene.activations or {}, { { ref "Overlay/Card", { { card_at } } } }),
      moves = with(scene.moves or {}, { { ref "Overlay/Card", scale = { { card_at, 0 }, { card_at + 0.35, 1, "OutBack" } } } }),
      sounds = with(scene.sounds, { { card_at - 0.1, level == "E" and "sound/effects/chime" or "sound/cutscenes/sting" } }),
    })),
  } }
end

return stage
