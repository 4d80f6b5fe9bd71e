-- The patrol cars tear up the street and pull up before the station. One of them does not.
local stage, S, P = require "scenes/city/police/stage", require "lib/shapes", require "lib/palette"
local clips, rig = require "animation/enemies/panda", require("models/enemies/panda").rig
local run, idle = rig.clips.run, rig.clips.idle

-- Nobody knows where it comes from.
local WHEEL = { S.torus { 0.26, 0.1, axis = "z", color = P.charcoal }, S.cylinder { 0.2, 0.12, axis = "z", color = P.steel, segments = 5 } }

local SKID, STOP, PASS, CRASH = 1.9, 2.7, 3.7, 4.5

local function parks(name, x, z, heading)
  return {
    ref(name),
    position = { { 0, { x + 30, 0, z } }, { SKID, { x + 5, 0, z }, "Linear" }, { STOP, { x, 0, z }, "OutQuad" } },
    rotation = { { SKID, { 0, -90, 0 } }, { STOP, { 0, heading, 0 }, "OutBack" } },
  }
end
local function driving(name) return { ref(name), { { 0, run, speed = 1.3 }, { SKID, clips.rev }, { STOP, idle }, { 5.6, clips.rev } } } end

return stage.scene("C", {
  duration = 7.5,
  cameras = {
    { 0, from = { 18, 0.7, 1 }, to = { -5, 0.9, 2.4 }, ease = "Linear", lookAt = ref "../First/Nose", lens = 50 },
    { STOP - 0.3, from = { 0, 1.5, 8 }, to = { 0, 1.4, 6.8 }, look = { 0, 1.4, -3 }, lens = 46 },
    { 5.5, from = { 1.2, 0.5, 3.6 }, to = { -0.8, 0.5, 3 }, look = { 0, 0.9, -3 }, lens = 50 },
  },
  captions = { { 0.3, 2.4, "police/C1" }, { PASS + 0.2, 5.6, "police/C2" } },
  moves = {
    parks("First", -1.7, -2, 12), parks("Second", 1.9, -3.4, -14),
    { ref "Third", position = { { PASS - 3.7, { 48, 0, 1 } }, { PASS + 1, { -13, 0, 1 }, "Linear" } } },
    { ref "Wheel", position = { { CRASH + 0.1, { -7, 0.36, 0.6 } }, { 7.5, { 9, 0.36, -0.6 }, "Linear" } },
      rotation = { { CRASH + 0.1, 0 }, { 7.5, { 0, 0, -2500 }, "Linear" } } },
  },
  animations = { driving "First", driving "Second", { ref "Third", { { 0, run, speed = 2 } } } },
  activations = { { ref "Dust", { { STOP - 0.3 } } }, { ref "Third", { { 0, CRASH } } }, { ref "Wheel", { { CRASH + 0.1 } } } },
  sounds = {
    { 0, "sound/enemies/panda_siren" }, { SKID, "sound/cutscenes/skid" }, { PASS - 0.6, "sound/enemies/panda_siren", pitch = 1.3 },
    { CRASH, "sound/effects/big_impact" }, { CRASH + 0.25, "sound/enemies/panda_hurt" },
  },
  signals = { stage.shake(CRASH) },
}, {
  stage.jolt(2.5), stage.dust("Dust", { 0, 0.2, -2.6 }, 2),
  with(stage.actor("panda", "First"), { object "Nose" { at = { 0, 1.1, 0.5 } } }),
  stage.actor("panda", "Second"), stage.actor("panda", "Third", nil, -90),
  object "Wheel" { MeshRenderer { mesh = WHEEL } },
})
