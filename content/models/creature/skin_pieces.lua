-- Pieces for the animals that are worn on the deer's skeleton.

local S, P = require "lib/shapes", require "lib/palette"
local at = require("models/creature/deer_rig").at

local pieces = {}

local LEGS = {
  front = { "Chest", "LeftUpperArm", "LeftForearm", "LeftHand" },
  hind = { "Pelvis", "LeftThigh", "LeftShin", "LeftFoot" },
}

-- The left leg, "front" or "hind". `radii` are at its top, haunch, joint and ankle; it stands `out` metres
-- wider than its bones. `paint(t)` may colour each of `bands` bands, from 0 at the top to 1 at the ankle.
function pieces.leg(which, radii, out, bands, paint)
  local trunk, upper, lower, tip = table.unpack(LEGS[which])
  local function section(t)
    local upper_half = t < 0.5
    local u = upper_half and 2 * t or 2 * t - 1
    local point = upper_half and (at[upper] + { 0, 0.08, 0 }):lerp(at[lower], u) or at[lower]:lerp(at[tip], u)
    local index, mix = 3, u
    if upper_half then index, mix = u < 0.3 and 1 or 2, u < 0.3 and u / 0.3 or (u - 0.3) / 0.7 end
    local radius = radii[index] + (radii[index + 1] - radii[index]) * mix
    local bend, hold = math.max(0, math.min(1, (t - 0.4) / 0.2)), math.max(0, 0.6 - 4 * t)
    local weights = t == 1 and { [tip] = 1 } or { [trunk] = hold, [upper] = 1 - bend - hold, [lower] = bend }
    return { point - { out, 0, 0 }, { radius * (0.72 + 0.28 * math.min(1, 2 * t)), radius }, weights = weights,
             color = paint and paint(t) or nil }
  end
  return S.loft(with({ segments = 12 }, each(bands + 1, function(i) return section((i - 1) / bands) end)))
end

-- Shapes that stand on the ground under both left feet.
function pieces.feet(out, shapes)
  return each({ "LeftHand", "LeftFoot" }, function(bone)
    return { bone = bone, at = { at[bone].x - out, 0, at[bone].z }, shapes }
  end)
end

function pieces.paw(radius, color, claws)
  return {
    color = color,
    S.ellipsoid { { radius, 0.062, 1.3 * radius }, at = { 0, 0.056, 0.3 * radius }, segments = 10 },
    S.row(3, { 0.6 * radius, 0, 0 }, {
      S.sphere { 0.4 * radius, at = { 0, 0.4 * radius, 1.25 * radius }, segments = 6 },
      claws and S.cone { 0.013, 0.06, at = { 0, 0.025, 1.6 * radius + 0.02 }, axis = "z", color = claws, segments = 4 },
    }),
  }
end

-- A left eye that looks along +Z from under a heavy lid.
function pieces.eye(placement, iris, lid)
  return with(placement, {
    segments = 10,
    S.ellipsoid { { 0.036, 0.034, 0.024 }, color = iris },
    S.ellipsoid { { 0.021, 0.023, 0.012 }, at = { 0.006, -0.002, 0.016 }, color = P.black, gloss = 1, segments = 8 },
    S.dome { { 0.04, 0.031, 0.031 }, at = { 0, 0.008, 0 }, color = lid },
    S.cylinder { 0.041, 0.005, at = { 0, 0.008, 0 }, scale = { 1, 1, 0.8 }, color = P.darkBrown },
  })
end

function pieces.round_ear(placement, radius, outside, inside)
  return with(placement, {
    segments = 10,
    S.ellipsoid { { radius, radius, 0.45 * radius }, color = outside },
    S.ellipsoid { { 0.62 * radius, 0.62 * radius, 0.25 * radius }, at = { 0, 0, 0.3 * radius }, color = inside },
  })
end

return pieces
