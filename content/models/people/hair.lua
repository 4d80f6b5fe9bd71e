-- Hair styles, each a function of a build, written about the middle of the head.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local dye, skull = require "lib/people/dye", require "lib/people/skull"

local CROPPED = { { 0, 52 }, { 40, 54 }, { 60, 72 }, { 72, 96 }, { 82, 80 }, { 100, 82 }, { 125, 112 }, { 180, 124 } }
local PARTED = { { -180, 124 }, { -125, 112 }, { -100, 82 }, { -82, 80 }, { -72, 96 }, { -55, 68 }, { -10, 58 }, { 30, 40 },
                 { 60, 68 }, { 72, 96 }, { 82, 80 }, { 100, 82 }, { 125, 112 }, { 180, 124 } }
local DRAWN_BACK = { { 0, 38 }, { 20, 52 }, { 55, 70 }, { 80, 84 }, { 100, 86 }, { 125, 112 }, { 180, 122 } }

local function cap(b, edge, thick, more) return skull.shell(b, with({ edge = edge, thick = thick }, more)) end
local function ball(b, radius, at) return S.sphere({ radius, at = at, segments = b.fine and 14 or 8, rings = b.fine and 7 or 5 }) end

local function lock(b, sections)
  return S.loft(with(sections, { steps = b.fine and 3 or 1, segments = b:round(10), caps = b.fine and "round" or "none" }))
end

local function spike(b, around, down, length, width)
  local root = vec(skull.point(around, down, 0))
  return S.limb { root, root + root:unit() * length + { 0, length * 0.35, -0.01 }, radius = width, tip = 0.004, caps = "none", segments = b:round(7) }
end

local function ribbon(b, at, color) return b.fine and S.sphere { 0.034, at = at, color = color, segments = 8 } end

local styles = {}

function styles.parted(b)
  return { cap(b, PARTED, 0.022),
    b.fine and lock(b, { { { 0.085, 0.165, 0.085 }, 0.025 }, { { 0, 0.165, 0.125 }, 0.047 }, { { -0.09, 0.135, 0.125 }, 0.038 }, { { -0.16, 0.09, 0.105 }, 0.012 } }) }
end

function styles.spiky(b)
  return { cap(b, CROPPED, 0.016, { ragged = 6 }), spike(b, 0, 0, 0.09, 0.06),
    each(6, function(i) return spike(b, 60 * i, 30, 0.09, 0.058) end),
    b.fine and each(7, function(i) return spike(b, 20 + 40 * i, 60, 0.07, 0.052) end) }
end

function styles.quiff(b)
  return { cap(b, CROPPED, 0.018),
    lock(b, { { { 0, 0.16, -0.04 }, { 0.1, 0.05 } }, { { 0, 0.195, 0.1 }, { 0.11, 0.07 } }, { { 0, 0.21, 0.21 }, { 0.075, 0.055 } }, { { 0, 0.25, 0.27 }, 0.015 } }) }
end

function styles.bowl(b) return cap(b, { { 0, 60 }, { 45, 62 }, { 80, 82 }, { 110, 92 }, { 180, 108 } }, 0.032) end

function styles.curls(b)
  return { cap(b, CROPPED, 0.02), ball(b, { 0.26, 0.2, 0.225 }, { 0, 0.14, -0.06 }),
    b.fine and each(34, function(i)
      local height, angle = 1 - i / 26, i * 2.4
      local ring = math.sqrt(1 - height * height)
      local at = vec(0.235 * ring * math.sin(angle), 0.14 + 0.175 * height, -0.06 + 0.2 * ring * math.cos(angle))
      return (at[3] < 0.05 or at[2] > 0.17) and S.sphere { 0.066, at = at, segments = 8 }
    end) }
end

function styles.crest(b)
  return each(6, function(i)
    local down = -58 + 27 * i
    return { scale = { 0.55, 1, 1 }, spike(b, down < 0 and 0 or 180, math.abs(down), 0.14, 0.075) }
  end)
end

function styles.thinning(b)
  return { cap(b, { { 70, 94 }, { 100, 86 }, { 125, 112 }, { 290, 124 } }, 0.024, { span = { 70, 290 }, top = { { 0, 64 }, { 360, 64 } },
      edge = { { 70, 92 }, { 100, 84 }, { 125, 112 }, { 180, 122 }, { 235, 112 }, { 260, 84 }, { 290, 92 } } }),
    b.fine and each(3, function(i)
      local z = 0.045 * i - 0.06
      return S.tube { { -0.16, 0.14, z }, { -0.08, 0.207, z }, { 0.02, 0.225, z }, { 0.11, 0.195, z }, radius = 0.005, steps = 2, segments = 4 }
    end) }
end

function styles.bob(b)
  return cap(b, { { 0, 58 }, { 40, 61 }, { 50, 74 }, { 62, 130 }, { 180, 138 } }, 0.042, { hangs = true, ragged = 3 })
end

function styles.long(b)
  return cap(b, { { 0, 34 }, { 20, 54 }, { 50, 76 }, { 68, 146 }, { 110, 158 }, { 180, 190 } }, 0.036, { hangs = true, ragged = 5 })
end

function styles.ponytail(b)
  return { cap(b, PARTED, 0.022), ribbon(b, { 0, 0.125, -0.195 }, P.yellow),
    lock(b, { { { 0, 0.12, -0.19 }, 0.02 }, { { 0, 0.13, -0.28 }, 0.062 }, { { 0, -0.02, -0.32 }, 0.062 }, { { 0, -0.2, -0.27 }, 0.01 } }) }
end

function styles.bun(b)
  return { cap(b, DRAWN_BACK, 0.022), ball(b, 0.095, { 0, 0.27, -0.075 }),
    b.fine and S.torus { 0.068, 0.016, at = { 0, 0.215, -0.06 }, rotation = { -16, 0, 0 }, color = P.teal, sides = 6 } }
end

function styles.pigtails(b)
  return { cap(b, DRAWN_BACK, 0.022), { mirror = true, ribbon(b, { 0.205, 0.07, -0.06 }, P.red),
    lock(b, { { { 0.2, 0.07, -0.06 }, 0.02 }, { { 0.28, 0.05, -0.07 }, 0.056 }, { { 0.31, -0.07, -0.06 }, 0.052 }, { { 0.27, -0.2, -0.04 }, 0.008 } }) } }
end

local hair = {}
for name, style in pairs(styles) do
  hair[name] = function(b) return skull.on { color = dye.hair, gloss = 0.15, style(b) } end
end
return hair
