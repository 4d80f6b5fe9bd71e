-- The deer hops into the toaster, and a loaf comes out.
local cutscene, particles, plan = require "lib/cutscene", require "lib/particles", require "lib/city/plan"
local clips = require("models/creature/deer_rig").clips

local lot = plan.lots.fairground[3]
local IN, DOWN, POP = 1.9, 2.2, 4.2

return { object "Bread Story" {
  active = false, at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
  prefab "prefabs/creature/deer_figure" { name = "Deer" },
  object "Loaf" { active = false, scale = 1.6, Model { "models/creature/bread" } },
  object "Smoke" { active = false, at = { 0, 4.6, -3.3 }, particles.puffs { realTime = true, duration = 2, burst = 4, rate = 14, spread = 20, radius = 1.2 } },
  cutscene {
    duration = 6.6,
    cameras = {
      { 0, from = { -3, 6.2, 3.5 }, to = { -1.5, 6, 2.5 }, look = { 0.6, 5, -3.3 } },
      { DOWN - 0.1, from = { 4.5, 2.6, 3 }, to = { 4, 2.8, 2 }, look = { 1.2, 3.2, -2 }, lens = 50 },
      { POP - 0.1, from = { -2, 5.4, 3 }, to = { -1, 5.6, 0.8 }, look = { 0, 6.4, -3.3 }, lookTo = { 0, 5, -3.3 }, lens = 48 },
    },
    captions = { { 0.2, DOWN, "zones/Bread1" }, { POP + 0.7, 6.5, "zones/Bread2" } },
    moves = {
      { ref "Deer", rotation = { { 0, { 0, -90, 0 } } },
        position = { { 1, { 2.4, 4.5, -3.3 } }, { 1.35, { 1, 6, -3.3 }, "OutQuad" }, { IN, { 0, 2, -3.3 }, "InQuad" } } },
      { ref "/Toaster/Lever", position = {
        { DOWN, { 2.2, 3.3, -1.75 } }, { DOWN + 0.3, { 2.2, 1.5, -1.75 }, "OutBack" }, { POP - 0.1, { 2.2, 1.5, -1.75 } }, { POP, { 2.2, 3.3, -1.75 } } } },
      { ref "Loaf",
        position = { { POP, { 0, 3, -3.3 } }, { POP + 0.5, { 0, 7.5, -3.3 }, "OutQuad" }, { POP + 1.3, { 0, 4.5, -3.3 }, "OutBounce" } },
        rotation = { { POP, { 0, 70, 0 } }, { POP + 0.9, { 360, 70, 0 }, "Linear" } } },
    },
    activations = { { ref "Deer", { { 0, IN } } }, { ref "Smoke", { { DOWN + 0.5 } } }, { ref "Loaf", { { POP } } } },
    animations = { { ref "Deer", { { 0, clips.idle }, { 0.9, clips.jump, fade = 0.1 } } } },
    sounds = { { 1, "sound/effects/hop" }, { DOWN, "sound/effects/switch_down" }, { 3, "sound/creature/hurt_2" }, { POP, "sound/effects/toaster" } },
  },
} }
