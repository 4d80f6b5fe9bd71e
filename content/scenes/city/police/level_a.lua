-- Two constables put off waking the chief, who comes down from the roof and poses.
local stage = require "scenes/city/police/stage"
local clips, chief = require "animation/enemies/muscle_sheep", require("models/enemies/muscle_sheep").rig
local sheep = require "models/enemies/sheep_rig"

local LAND = 2.9

local function blown(name, side)
  return {
    ref(name),
    position = { { LAND, { 1.1 * side, 0, -1 } }, { LAND + 0.35, { 2.4 * side, 2.4, -1 }, "OutQuad" }, { LAND + 0.8, { 3.7 * side, 1.15, -1 }, "InQuad" } },
    rotation = { { LAND, { 0, -70 * side, 0 } }, { LAND + 0.8, { 0, -70 * side, 180 * side }, "Linear" } },
  }
end
local function flailing(name) return { ref(name), { { 0, sheep.clips.idle }, { LAND, sheep.clips.fall, fade = 0.1 } } } end

return stage.scene("A", {
  duration = 8.2,
  cameras = {
    { 0, from = { 0, 1, 3.6 }, to = { 0, 1, 2.8 }, look = { 0, 0.8, -1 } },
    { LAND - 0.15, from = { 0, 1.4, 7 }, to = { 0, 1.2, 6.4 }, look = { 0, 1.8, -2 }, lens = 46 },
    { 4.2, from = { 2, 1.6, 2.2 }, to = { -1.2, 2.8, 2 }, look = { 0, 2.6, -2 }, lookTo = { 0, 3, -2 }, lens = 44 },
    { 6.1, from = { 0, 0.5, 3.4 }, to = { 0, 0.6, 5.6 }, ease = "OutCubic", look = { 0, 1.9, -2 }, lens = 56 },
  },
  captions = { { 0.3, LAND - 0.2, "police/A1" }, { 4, 6.2, "police/A2" } },
  moves = {
    blown("Left", 1), blown("Right", -1),
    { ref "Chief", position = { { LAND - 0.7, { 0, 16, -10 } }, { LAND, { 0, 0, -2 }, "InQuad" } } },
  },
  animations = {
    flailing "Left", flailing "Right",
    { ref "Chief", {
      { 0, chief.clips.fall }, { LAND, chief.clips.land, fade = 0.05, speed = 0.5 }, { 3.9, clips.missiles, speed = 0.75 },
      { 5.1, clips.summon, speed = 0.7, fade = 0.4 },
    } },
  },
  activations = { { ref "Dust", { { LAND } } } },
  sounds = {
    { 0.4, "sound/enemies/sheep_hurt_1" }, { 1.5, "sound/enemies/sheep_hurt_2" }, { LAND, "sound/effects/big_impact" },
    { LAND + 0.1, "sound/enemies/sheep_dead_1" }, { 4.3, "sound/enemies/muscle_flex_1" }, { 5.8, "sound/enemies/muscle_flex_2" },
  },
  signals = { stage.shake(LAND) },
}, {
  stage.jolt(4), stage.dust("Dust", { 0, 0.1, -2 }, 2.4),
  stage.actor("sheep", "Left"), stage.actor("sheep", "Right"), stage.actor("muscle_sheep", "Chief"),
})
