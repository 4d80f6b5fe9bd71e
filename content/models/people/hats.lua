-- Hats, each a function of a build, written about the middle of the band.

local S, P = require "lib/shapes", require "lib/palette"
local skull = require "lib/people/skull"

local function turned(b, profile) return S.lathe(with(profile, { segments = b:round(20) })) end

local function peak(b, color)
  return S.cylinder { 0.15, 0.016, at = { 0, 0.012, 0.21 }, rotation = { 2, 0, 0 }, scale = { 1.1, 1, 1 }, color = color, segments = b:round(16) }
end

local styles = {}

function styles.cap(b)
  return { S.dome { { 0.232, 0.17, 0.228 }, color = P.navy, segments = b:round(20) }, peak(b, P.orange),
    b.fine and S.sphere { 0.02, at = { 0, 0.17, 0 }, color = P.orange, segments = 8 } }
end

function styles.beanie(b)
  return { turned(b, { { 0.236, -0.015, P.cream }, { 0.24, 0.045, P.cream }, { 0.222, 0.05, P.teal }, { 0.19, 0.125, P.teal }, { 0.11, 0.19, P.teal }, { 0, 0.21 } }),
    S.sphere { 0.055, at = { 0, 0.245, 0 }, color = P.cream, segments = b:round(10) } }
end

function styles.straw(b)
  return { color = P.butter, turned(b, { { 0.4, -0.035 }, { 0.4, -0.02 }, { 0.225, 0.015, P.coral }, { 0.215, 0.07 }, { 0.18, 0.15 }, { 0, 0.175 } }) }
end

function styles.cone(b)
  return { color = P.orange, S.box { { 0.42, 0.035, 0.42 }, at = { 0, 0.06, 0 }, bevel = 0.012 },
    turned(b, { { 0.185, 0.07 }, { 0.135, 0.21, P.white }, { 0.1, 0.31 }, { 0.035, 0.49 } }) }
end

function styles.crown(b)
  return { color = P.gold, gloss = 0.8, S.cylinder { 0.19, 0.09, top = 0.2, at = { 0, 0.07, 0 }, segments = 16 },
    S.dome { { 0.17, 0.09, 0.17 }, at = { 0, 0.11, 0 }, color = P.darkRed, gloss = 0 },
    S.around(8, { S.cone { 0.05, 0.11, base = { 0, 0.11, 0.17 }, segments = 4 }, S.sphere { 0.018, at = { 0, 0.225, 0.17 }, segments = 6 },
      S.sphere { 0.02, at = { 0, 0.07, 0.195 }, color = P.teal, segments = 6 } }) }
end

function styles.topper(b)
  return { color = P.charcoal, turned(b, { { 0.3, 0.015 }, { 0.3, 0.035 }, { 0.2, 0.035, P.red }, { 0.2, 0.1 }, { 0.22, 0.34 } }) }
end

function styles.horns(b)
  return { S.dome { { 0.232, 0.18, 0.228 }, color = P.steel, gloss = 0.7, segments = 18 }, S.torus { 0.228, 0.022, color = P.wood, segments = 18, sides = 6 },
    S.tube { { 0.19, 0.07, 0 }, { 0.3, 0.12, 0 }, { 0.34, 0.22, 0.02 }, { 0.31, 0.32, 0.04 }, radius = 0.055, tip = 0.005, steps = 2, mirror = true, color = P.bone } }
end

function styles.helmet(b)
  return { color = P.yellow, gloss = 0.5, S.dome { { 0.235, 0.19, 0.232 }, segments = b:round(20) },
    S.cylinder { 0.265, 0.018, at = { 0, 0, 0.025 }, segments = b:round(20) }, b.fine and S.dome { { 0.05, 0.208, 0.245 } } }
end

local hats = {}
for name, style in pairs(styles) do
  hats[name] = function(b) return skull.on { at = { 0, 0.105, -0.015 }, rotation = { -11, 0, 0 }, style(b) } end
end
return hats
