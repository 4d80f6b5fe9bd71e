-- A body's measurements, and the trunk, sleeves and legs that are cut to them, for skin and clothes alike.
-- A cut is { from, to, pad =, color =, bands = { { place, color }, ... } }: heights for the trunk, and for a limb
-- 0 at the body to 1 at the wrist or the ankle.

local S, vec = require "lib/shapes", require "lib/vec"
local keys, rig = require "lib/people/keys", require "lib/people/rig"

-- Rows of a height, half the width, half the depth, and how far forward.
local TRUNKS = {
  male = { { 0.61, 0.1, 0.07, 0 }, { 0.67, 0.172, 0.115, -0.005 }, { 0.76, 0.175, 0.125, 0 }, { 0.88, 0.168, 0.128, 0.005 },
           { 1.04, 0.18, 0.128, 0.005 }, { 1.15, 0.188, 0.11, 0 }, { 1.205, 0.145, 0.085, 0 }, { 1.24, 0.06, 0.055, 0 } },
  female = { { 0.61, 0.1, 0.07, 0 }, { 0.67, 0.178, 0.122, -0.01 }, { 0.76, 0.175, 0.122, -0.008 }, { 0.9, 0.138, 0.102, 0 },
             { 1.05, 0.158, 0.128, 0.018 }, { 1.15, 0.172, 0.1, 0 }, { 1.2, 0.14, 0.078, 0 }, { 1.24, 0.052, 0.05, 0 } },
}
local ARM = { { 0, 0.058 }, { 0.25, 0.056 }, { 0.5, 0.048 }, { 1, 0.038 } }
local LEG = { { 0, 0.068 }, { 0.12, 0.082 }, { 0.25, 0.08 }, { 0.5, 0.066 }, { 0.7, 0.064 }, { 1, 0.048 } }
local SPINE = { { 0.76, 1, 0, 0 }, { 0.9, 0, 1, 0 }, { 1.04, 0, 0, 1 } }
local SIDES = { "Left", "Right" }

local build = {}
build.__index = build

local function loft(cut, usual, section, fields)
  local places, seen = {}, {}
  local function add(place)
    if place < cut[1] or place > cut[2] or seen[math.floor(place * 500 + 0.5)] then return end
    seen[math.floor(place * 500 + 0.5)], places[#places + 1] = true, place
  end
  add(cut[1])
  add(cut[2])
  for _, band in ipairs(cut.bands or {}) do add(band[1]) end
  for _, place in ipairs(usual) do add(place) end
  table.sort(places)
  return S.loft(with(with(fields, { color = cut.color }), each(places, function(place)
    local row = section(place, cut.pad or 0)
    row.color = cut.color
    for _, band in ipairs(cut.bands or {}) do row.color = band[1] <= place + 0.001 and band[2] or row.color end
    return row
  end)))
end

function build.weights(y)
  local pelvis, spine, chest = keys(SPINE, y)
  return { Pelvis = pelvis, Spine = spine, Chest = chest }
end

function build:trunk(cut)
  local usual = each(self.rows, function(row) return row[1] end)
  return loft(cut, self.fine and with(usual, { 0.82, 0.96, 1, 1.08, 1.11 }) or usual, function(y, pad)
    local width, depth, z = keys(self.rows, y)
    return { { 0, y, z }, { width + pad, depth + pad }, weights = build.weights(y) }
  end, { along = { 0, 1, 0 }, caps = cut.caps or "none", segments = self.fine and 18 or 6, part = "trunk" })
end

-- A point on the trunk's front, or with a `facing` of -1 on its back.
function build:front(x, y, pad, facing)
  local width, depth, z = keys(self.rows, y)
  return vec(x, y, z + (facing or 1) * (depth + pad) * math.sqrt(math.max(0, 1 - (x / (width + pad)) ^ 2)))
end

-- A flat strip that lies on the trunk, through rows of { x, y, half its width }.
function build:strip(pad, color, rows, facing)
  local sections = each(rows, function(row)
    return { self:front(row[1], row[2], pad, facing), { row[3], 0.007 }, weights = build.weights(row[2]) }
  end)
  return S.loft(with({ color = color, part = "trunk", caps = "flat", square = 0.8, segments = self.fine and 8 or 4 }, sections))
end

-- Something small, pinned to the front.
function build:pin(x, y, pad, shape)
  return { at = self:front(x, y, pad), part = "trunk", bone = y > 0.97 and "Chest" or y > 0.83 and "Spine" or "Pelvis", shape }
end

function build:limbs(kind, bones, radii, cut)
  return each(SIDES, function(side)
    local upper, lower, tip = side .. bones[1], side .. bones[2], side .. bones[3]
    local usual = self.fine and { 0.12, 0.25, 0.38, 0.5, 0.62, 0.75 } or { 0.5 }
    return loft(cut, usual, function(t, pad)
      local at = t < 0.5 and rig.at[upper]:lerp(rig.at[lower], 2 * t) or rig.at[lower]:lerp(rig.at[tip], 2 * t - 1)
      local bent = keys({ { 0.38, 0 }, { 0.62, 1 } }, t)
      return { at, keys(radii, t) * self.girth + pad + (cut.flare or 0) * t * t, weights = { [upper] = 1 - bent, [lower] = bent } }
    end, { caps = cut.caps or self.fine and "flat" or "none", segments = self.fine and 12 or 5, part = side .. kind })
  end)
end

function build:arms(cut)
  local arms = self:limbs("Arm", { "UpperArm", "Forearm", "Hand" }, ARM, cut)
  if cut[1] > 0 then return arms end
  -- The shoulder curves in to the trunk.
  for index, arm in ipairs(arms) do
    local top, inward = arm.sections[1], index == 1 and 1 or -1
    table.insert(arm.sections, 1, { top[1] + { 0.12 * inward, 0.002, 0 }, top[2] * 0.9, color = top.color, weights = { Chest = 1 } })
    top[1] = top[1] + { 0.018 * inward, -0.008, 0 }
  end
  return arms
end

function build:legs(cut) return self:limbs("Leg", { "Thigh", "Shin", "Foot" }, LEG, cut) end

-- Hangs from the waist to the height `hem`.
function build:skirt(hem, color, trim)
  local function ring(y, width, depth, band) return { { 0, y, -0.005 }, { width, depth }, color = band, weights = build.weights(y) } end
  local spread = 0.23 + 0.2 * (0.7 - hem)
  local width, depth = keys(self.rows, 0.84)
  return S.loft {
    ring(hem, spread, spread - 0.03, trim or color), ring(hem + 0.04, spread - 0.007, spread - 0.038, color),
    ring(0.73, 0.195, 0.142, color), ring(0.84, width + 0.012, depth + 0.014, color),
    along = { 0, 1, 0 }, caps = "none", twoSided = true, segments = self.fine and 18 or 6, part = "trunk",
  }
end

-- The segments of a round detail.
function build:round(segments) return self.fine and segments or math.max(4, segments // 2 - 1) end

-- `fine` is for close-ups, and otherwise it is for crowds.
return function(sex, fine)
  return setmetatable({ female = sex == "female", rows = TRUNKS[sex], girth = sex == "female" and 0.92 or 1, fine = fine }, build)
end
