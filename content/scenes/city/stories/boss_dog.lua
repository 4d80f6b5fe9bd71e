-- The dog will see to this personally. It stands up, and there is a good deal more of it underground.
local cutscene, particles, plan = require "lib/cutscene", require "lib/particles", require "lib/city/plan"
local rig, moves = require "models/animals/dog_rig", require "enemies/boss_dog/moves"

local lot = plan.lots.bossGate
local RISE, RISEN = 2.6, 5.6

return { object "Boss Dog Story" {
  active = false, at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 }, ImpulseSource { strength = 2, duration = 3 },
  object "Chief" { at = { 0, 0, -1 }, scale = 9, Model { "models/animals/dog" } },
  object "Dust" { active = false, particles.puffs { realTime = true, duration = 3, rate = 30, radius = 4, speed = { 6, 12 }, size = { 2, 4 } } },
  cutscene {
    duration = 9,
    cameras = {
      { 0, from = { 3, 2, 16 }, to = { 1.5, 4, 9 }, look = { 0, 5.4, 1 }, lens = 40 },
      { RISE, from = { -9, 1.5, 24 }, to = { -6, 2, 28 }, look = { 0, 3, 0 }, lookTo = { 0, 9, 0 }, lens = 50 },
      { RISEN + 0.6, from = { 3, 13, 15 }, to = { 5, 8, 25 }, ease = "OutCubic", look = { 0, 14, 0 }, lookTo = { 0, 11, 0 }, lens = 50 },
    },
    captions = { { 0.3, RISE - 0.1, "police/Chief1" }, { RISEN + 0.6, 8.9, "police/Chief2" } },
    activations = {
      { ref "Chief", { { 0, RISE + 0.3 } } }, { ref "Dust", { { RISE - 0.2 } } }, { ref "/Boss Dog", { { RISE } } }, { ref "/Kennel/Zone", {} },
    },
    moves = { { ref "/Boss Dog", position = { { RISE, { lot.x, -12, lot.z } }, { RISEN, { lot.x, plan.kerb, lot.z }, "OutQuad" } } } },
    animations = { { ref "Chief", { { 0, rig.clips.idle } } }, { ref "/Boss Dog/Giant", { { RISEN + 0.4, moves.roar } } } },
    signals = { { RISE, call(".", "ImpulseSource.GenerateImpulse") } },
    sounds = { { 0.4, "sound/enemies/dog_yap" }, { RISE, "sound/effects/crumble" }, { RISE + 0.2, "sound/effects/grow" }, { RISEN + 0.7, "sound/enemies/dog_howl" } },
  },
} }
