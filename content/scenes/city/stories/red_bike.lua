-- The first ride on the red motorbike: one long wheelie down the middle of the street by the car park.
local cutscene, particles = require "lib/cutscene", require "lib/particles"
local plan, vehicle = require "lib/city/plan", require "lib/vehicles/vehicle"
local design = require("models/vehicles/bikes").red_bike

local OFF, END = 2.4, 6

return { object "Red Bike Scene" {
  active = false, at = { plan.lots.carPark.x + 22, 0, 0 }, rotation = { 0, -90, 0 },
  object "Bike" {  -- at the foot of the back wheel, about which it rears
    object "Frame" { at = { 0, vehicle.HEIGHT, -design.wheels.back }, vehicle.figure(design), vehicle.driver(design) },
    object "Smoke" {
      at = { 0, 0.15, -0.3 },
      particles.puffs { realTime = true, looping = true, burst = 0, rate = 30, ratePerMetre = 2, direction = { 0, 0.4, -1 }, spread = 30,
        size = { 0.25, 0.5 }, speed = { 3, 7 } },
      object "Sparks" { particles.streaks { realTime = true, looping = true, burst = 0, rate = 60, direction = { 0, 0.5, -1 }, spread = 25 } },
    },
    object "Eyeline" { at = { 0, 1.2, 0.9 } },
  },
  cutscene {
    duration = END,
    cameras = {
      { 0, from = { 1.8, 0.4, -1.6 }, to = { 2.3, 0.8, 1 }, look = { 0, 0.5, 0 }, lookTo = { 0, 0.9, 1.2 }, lens = 42 },
      { 1.3, from = { 1.4, 1.5, 4.6 }, to = { 0.8, 1.9, 3.6 }, look = { 0, 1.7, 1 }, lookTo = { 0, 2, 1 }, lens = 36 },
      { OFF, from = { 3.2, 0.7, 6 }, to = { 3.6, 1.2, 26 }, lookAt = ref "../Bike/Eyeline", lens = 50 },
    },
    captions = { { 0.2, OFF, "vehicles/Power" }, { OFF + 0.4, END - 0.3, "vehicles/Licence" } },
    fade = { { 0, 1 }, { 0.3, 0 }, { END - 0.3, 0 }, { END, 1 } },
    moves = { { ref "Bike",
      position = { { OFF, { 0, 0, 0 } }, { END, { 0, 0, 42 }, "InQuad" } },
      rotation = { { OFF, { 0, 0, 0 } }, { OFF + 0.6, { -42, 0, 0 }, "OutBack" }, { END, { -32, 0, 0 } } } } },
    sounds = { { 0.1, "sound/vehicles/wheelie" } },
  },
} }
