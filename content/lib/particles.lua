-- The house style of effects: solid puffs that swell and shrink, bright streaks and rings.
-- Each takes changes to its fields: particles.puffs { burst = 20, colors = { P.grey } }.
local P = require "lib/palette"

local function preset(fields)
  return function(changes) return ParticleSystem(with(fields, changes)) end
end

local fade = { "#FFFFFF", "#FFFFFFCC", "#FFFFFF00" }

return {
  puffs = preset {
    mesh = "models/effects/puff", burst = 10, duration = 0.1, spread = 80, radius = 0.2,
    lifetime = { 0.45, 0.8 }, speed = { 2, 4 }, drag = 5, gravity = -0.25, size = { 0.35, 0.7 }, spin = { -90, 90 },
    sizeOverLife = { { 0, 0.3 }, { 0.2, 1 }, { 1, 0 }, smooth = true }, colors = { P.cream, P.stone, P.white },
  },
  streaks = preset {
    shape = "Disc", facing = "Velocity", glow = 1, additive = 0.2, burst = 22, duration = 0.1, spread = 100,
    lifetime = { 0.25, 0.55 }, speed = { 4, 10 }, drag = 2, gravity = 1, size = { 0.05, 0.09 }, stretch = 0.06,
    sizeOverLife = { { 0.5, 1 }, { 1, 0 } }, colorOverLife = { P.white, P.yellow, P.fire },
  },
  flash = preset {
    glow = 1, additive = 0.7, burst = 1, duration = 0.1, speed = 0, lifetime = 0.14, size = 2,
    sizeOverLife = { { 0, 0.6 }, { 1, 1.2 } }, colors = { P.lamp }, colorOverLife = fade,
  },
  ring = preset {
    shape = "Ring", facing = "Flat", burst = 1, duration = 0.1, speed = 0, lifetime = 0.7, size = 3.5,
    sizeOverLife = { { 0, 0.15 }, { 0.35, 0.7 }, { 1, 1 } }, colorOverLife = fade,
  },
}
