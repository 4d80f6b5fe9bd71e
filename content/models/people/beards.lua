-- Beards and moustaches, each a function of a build.

local S = require "lib/shapes"
local dye, skull = require "lib/people/dye", require "lib/people/skull"
local face = skull.face

local function whiskers(b, sections)
  return { mirror = true, part = "moustache", S.loft(with(sections, { steps = b.fine and 3 or 1, segments = b:round(8) })) }
end

local function moustache(b)
  return whiskers(b, { { face(0.01, -0.07, 0.014), 0.013 }, { face(0.04, -0.072, 0.012), 0.017 }, { face(0.078, -0.092, 0.006), 0.006 } })
end

local function jawline(b, thick)
  return skull.shell(b, { span = { -92, 92 }, columns = 22, thick = thick, part = "beard",
    top = { { 0, 128 }, { 22, 126 }, { 40, 114 }, { 65, 106 }, { 80, 86 } }, edge = { { 0, 172 }, { 70, 165 }, { 92, 135 } } })
end

local function tuft(b, length, width)
  return S.loft { { face(0, -0.165, -0.012), { width, 0.036 } }, { { 0, -0.17 - length / 2, 0.14 }, { width * 0.85, 0.04 } },
    { { 0, -0.17 - length, 0.18 }, 0.008 }, steps = 2, segments = b:round(10), part = "beard" }
end

local styles = {
  moustache = moustache,
  full = function(b) return { jawline(b, 0.024), moustache(b) } end,
  goatee = function(b) return { tuft(b, 0.08, 0.042), moustache(b) } end,
  chinstrap = function(b) return jawline(b, 0.009) end,
  wizard = function(b) return { jawline(b, 0.024), tuft(b, 0.24, 0.11), moustache(b) } end,
  handlebar = function(b)
    return whiskers(b, { { face(0.01, -0.07, 0.014), 0.011 }, { face(0.055, -0.076, 0.02), 0.015 }, { face(0.11, -0.062, 0.035), 0.009 },
      { face(0.118, -0.028, 0.035), 0.004 } })
  end,
}

local beards = {}
for name, style in pairs(styles) do
  beards[name] = function(b) return skull.on { color = dye.hair, style(b) } end
end
return beards
