-- The giraffe skin. Its neck goes on far above the Head bone, and so sways with every nod.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local deer, pieces = require "models/creature/deer_pieces", require "models/creature/skin_pieces"
local rig = require "models/creature/deer_rig"

local COAT, PATCH, PALE = "#F2CD7C", "#A85F2E", P.cream
local BASE, HEAD = rig.at.Neck + { 0, 0.04, -0.03 }, vec(0, 2.6, 0.9)
local rand = random(7)

local barrel = require("lib/rigs/barrel") {
  { -0.43, 0.91, 0.15, 0.16, "Pelvis" }, { -0.28, 0.92, 0.18, 0.19, "Pelvis" }, { -0.02, 0.94, 0.19, 0.22, "Spine" },
  { 0.24, 0.98, 0.195, 0.27, "Chest" }, { 0.39, 0.99, 0.17, 0.25, "Chest" },
}

local patches = each(4, function(row)
  return each(6, function(column)
    local z = -0.52 + 0.14 * column + (row % 2) * 0.06 + rand(-0.008, 0.008)
    return z < 0.38 and barrel.spot(z, -12 + 30 * row + rand(-3, 3), rand(0.044, 0.052), PATCH, 5 + column % 2)
  end)
end)

-- The middle of the neck, its radius and its bones, from 0 at the shoulders to 1 at the head.
local function neck_at(t)
  local high = math.max(0, math.min(1, (t - 0.15) / 0.5))
  return BASE:lerp(HEAD, t), 0.068 + 0.085 * (1 - t) ^ 2, { Neck = 1 - high, Head = high }
end

local ALONG = (HEAD - BASE):unit()
local THROAT = vec(1, 0, 0):cross(ALONG)

local neck = S.loft(with({ segments = 12 }, each(9, function(i)
  local at, radius, weights = neck_at((i - 1) / 8)
  return { at, radius, weights = weights }
end)))

local neck_patches = each(12, function(row)
  return each(4, function(column)
    local at, radius, weights = neck_at(0.04 + row * 0.073)
    local angle = math.rad(90 * column + 45 * (row % 2) + rand(-6, 6))
    local out, size = THROAT * math.cos(angle) + vec(math.sin(angle), 0, 0), radius * rand(0.46, 0.54)
    return S.loft { { at + out * radius * 0.7, size * 1.25, weights = weights }, { at + out * (radius + 0.002), size },
                    caps = "flat", segments = 5, color = PATCH }
  end)
end)

local mane = S.loft(with({ color = P.brown, segments = 4 }, each(9, function(i)
  local at, radius, weights = neck_at(0.06 + (i - 1) / 8.5)
  return { at - THROAT * (radius + 0.008), { 0.016, 0.045 }, weights = weights }
end)))

local head = { at = HEAD, require "models/creature/giraffe_head" }

local function stockings(t) return t > 0.55 and PALE or nil end

return {
  bones = rig.bones,
  color = COAT,
  barrel.skin { belly = PALE, bellyLine = -0.72 },
  neck, neck_patches, mane, head,
  S.loft { { rig.at.Tail + { 0, -0.02, 0 }, 0.02, "Tail" }, { rig.at.Tail + { 0, -0.1, -0.1 }, 0.013 },
           { rig.at.Tail + { 0, -0.32, -0.14 }, 0.012, color = P.darkBrown },
           { rig.at.Tail + { 0, -0.42, -0.145 }, 0.038, color = P.darkBrown },
           { rig.at.Tail + { 0, -0.56, -0.145 }, 0.005 } },
  { mirror = true, patches,
    pieces.leg("front", { 0.08, 0.09, 0.036, 0.028 }, 0, 10, stockings),
    pieces.leg("hind", { 0.1, 0.125, 0.038, 0.028 }, 0, 10, stockings),
    pieces.feet(0, deer.hoof) },
}
