-- Power runs up the cables, and the portal opens.
local cutscene, particles, plan = require "lib/cutscene", require "lib/particles", require "lib/city/plan"
local P = require "lib/palette"

local lot = plan.lots.plaza[2]
local OPEN = 3.6

return { object "Portal Story" {
  active = false, at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
  object "Sparks" { active = false, at = { 0, 3.9, -3.6 }, particles.streaks {
    realTime = true, emitter = "Ring", direction = { 0, 0, 1 }, radius = 3.4, spread = 60, duration = 2, rate = 90, size = { 0.08, 0.16 },
    colorOverLife = { P.white, P.neonBlue, P.neonViolet },
  } },
  cutscene {
    duration = 7,
    cameras = {
      { 0, from = { 2, 1.6, 9 }, to = { 2.6, 1.4, 8 }, look = { 4.6, 0.9, 4 } },
      { 1.3, from = { -2, 1.3, 8.5 }, to = { -2.6, 1.1, 7.5 }, look = { -4.6, 0.6, 4 } },
      { 2.6, from = { 0, 1.4, 7 }, to = { 0, 3.4, 12 }, ease = "OutCubic", look = { 0, 3.9, -4 }, lens = 52 },
    },
    captions = { { 0.2, 2.6, "zones/Portal1" }, { OPEN + 0.8, 6.9, "zones/Portal2" } },
    moves = { { ref "/Time Gate/Portal/Iris", scale = { { OPEN, 0.01 }, { OPEN + 1.2, 1, "OutElastic" } } } },
    activations = { { ref "Sparks", { { OPEN - 0.9 } } } },
    sounds = { { 0.1, "sound/effects/switch_done" }, { 1.4, "sound/effects/switch_done" }, { OPEN - 0.9, "sound/effects/time_warp" } },
  },
} }
