-- The Robo drops out of the sky onto its pad.
local cutscene, particles, plan = require "lib/cutscene", require "lib/particles", require "lib/city/plan"
local art, lot = require "models/mounts/robo", plan.lots.ranch[2]

local LANDS, END = 2.4, 5.5
local PAD = { 0, art.HEIGHT, -3 }

return { object "Robo Scene" {
  active = false, at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
  object "Parcel" { rotation = { 0, -90, 0 }, Model { art.body } },
  object "Dust" {
    active = false, at = { 0, 0.3, -3 },
    particles.puffs { realTime = true, burst = 60, emitter = "Ring", radius = 3, spread = 80, speed = { 8, 16 }, size = { 0.8, 1.8 }, lifetime = { 0.7, 1.3 } },
  },
  cutscene {
    duration = END,
    cameras = {
      { 0, from = { 0, 1.5, 12 }, lookAt = ref "../Parcel", lens = 45 },
      { LANDS + 0.9, from = { -2, 1.2, 5.5 }, to = { 1, 4, 8 }, look = PAD, lens = 55 },
    },
    captions = { { 0.2, LANDS - 0.2, "vehicles/Delivery" }, { LANDS + 1, END - 0.3, "vehicles/Robo" } },
    fade = { { 0, 1 }, { 0.3, 0 }, { END - 0.3, 0 }, { END, 1 } },
    moves = { { ref "Parcel", position = { { 0, { 0, 60, -3 } }, { LANDS, PAD, "InQuad" } } } },
    activations = { { ref "Dust", { { LANDS, END } } } },
    sounds = { { 0.3, "sound/guns/rocket" }, { LANDS, "sound/effects/big_impact" } },
    signals = {
      { END - 0.05, call("/Robo Pad", "SwitchCallRobo.RoboSpawn", true), always = true },
    },
  },
} }
