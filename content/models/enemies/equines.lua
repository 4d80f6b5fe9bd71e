-- The horse and the zebra: two coats on one rig.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/quadruped").rig {
  leg = 1.1, length = 1.1, width = 0.38, back = 1.25, neck = vec(0, 0.68, 0.42), head = 0.5, tail = vec(0, -0.2, -0.28),
}
local at = rig.at

local ROWS = {
  { -0.58, 1.27, 0.29, 0.3, "Pelvis" }, { -0.3, 1.24, 0.31, 0.32, "Pelvis" }, { 0.05, 1.2, 0.31, 0.32, "Spine" }, { 0.5, 1.24, 0.29, 0.34, "Chest" },
}

-- A loft through `rows` of { at, radius, bone }, each span cut into bands that take the coat's colours in turn.
local function banded(rows, bands, coat, style)
  if not coat.stripe then return S.loft(with(style, rows)) end
  local cut, colors = {}, coat.phases or { coat.hide, coat.stripe }
  bands = bands * #colors // 2
  for i = 1, #rows - 1 do
    local a, b = rows[i], rows[i + 1]
    for band = 0, bands - 1 do
      local t = band / bands
      cut[#cut + 1] = {
        vec(a[1]):lerp(b[1], t), a[2] + (b[2] - a[2]) * t, color = colors[#cut % #colors + 1],
        weights = a[3] == b[3] and { [a[3]] = 1 } or { [a[3]] = 1 - t, [b[3]] = t },
      }
    end
  end
  cut[#cut + 1] = with(rows[#rows], { color = coat.hide })
  return S.loft(with(style, cut))
end

local function head(coat)
  return {
    at = at.Head, rotation = { 28, 0, 0 }, bone = "Head",
    banded({ { { 0, 0, 0 }, 0.165, "Head" }, { { 0, -0.01, 0.42 }, 0.1, "Head" } }, 7, coat, { segments = 10 }),
    S.ellipsoid { { 0.12, 0.115, 0.14 }, at = { 0, -0.015, 0.47 }, color = coat.muzzle, segments = 10 },
    S.box { { 0.11, 0.05, 0.04 }, at = { 0, -0.09, 0.565 }, bevel = 0.01, color = P.white },
    coat.blaze and S.ellipsoid { { 0.045, 0.03, 0.2 }, at = { 0, 0.122, 0.2 }, rotation = { 10, 0, 0 }, color = coat.blaze, segments = 6 } or false,
    S.ellipsoid { { 0.06, 0.05, 0.12 }, at = { 0, 0.17, 0.02 }, color = coat.mane, segments = 6 },
    { mirror = true,
      A.eye({ at = { -0.12, 0.075, 0.11 }, rotation = { -24, -42, 0 } }, 0.056, P.darker(coat.hide, 0.15), 0),
      S.sphere { 0.024, at = { -0.06, 0.045, 0.565 }, color = P.black, segments = 5, rings = 3 },
      S.ellipsoid { { 0.045, 0.12, 0.03 }, at = { -0.1, 0.2, -0.1 }, rotation = { -28, 0, 14 }, bone = "LeftEar", segments = 6 } },
  }
end

local function mane(coat)
  local TUFTS = 8
  return each(TUFTS, function(i)
    local t = (i - 1) / (TUFTS - 1)
    return S.box { { 0.07, 0.2, 0.13 }, at = at.Neck:lerp(at.Head, t) + vec(0, 0.16, -0.25):lerp({ 0, 0.12, -0.16 }, t), rotation = { -55, 0, 0 },
                   taper = { 0.5, 0.9 }, color = i % 2 == 0 and coat.stripe and coat.hide or coat.mane, bone = t < 0.9 and "Neck" or "Head" }
  end)
end

local function leg(bones, radii, coat)
  return banded(each(bones, function(bone, i) return { at[bone], radii[i], bone } end), 6, coat, { segments = 7 })
end

local function equine(coat)
  local trunk = each(ROWS, function(row) return { { 0, row[2], row[1] }, row[4], row[5] } end)
  local body = {
    bones = rig.bones, color = coat.hide, head(coat), mane(coat),
    banded(trunk, 4, coat, { segments = 12 }),
    banded({ { at.Neck + { 0, -0.06, -0.04 }, 0.26, "Neck" }, { at.Head, 0.145, "Neck" } }, 9, coat, { segments = 10, caps = "none" }),
    S.loft { { at.Tail + { 0, 0.06, -0.04 }, 0.04, "Tail" }, { at.TailTip + { 0, 0.1, 0.02 }, coat.tail, "TailTip" },
             { at.TailTip + { 0, -0.3, -0.04 }, coat.tail }, { at.TailTip + { 0, -0.6, 0 }, 0.01 }, color = coat.mane, steps = 2, segments = 6 },
    { mirror = true,
      leg({ "LeftUpperArm", "LeftForearm", "LeftHand" }, { 0.14, 0.062, 0.05 }, coat),
      leg({ "LeftThigh", "LeftShin", "LeftFoot" }, { 0.19, 0.068, 0.05 }, coat),
      A.feet(rig, { A.hoof(0.085, 0.1), S.cylinder { 0.075, 0.14, top = 0.055, base = { 0, 0.1, 0 }, color = P.white, segments = 7, open = true } }) },
  }
  local far = {
    bones = rig.bones, color = coat.hide,
    banded({ { { 0, 1.25, -0.8 }, 0.3, "Pelvis" }, { { 0, 1.22, 0.75 }, 0.34, "Chest" } }, 7, coat, { segments = 5, caps = "flat" }),
    S.loft { { at.Neck, 0.26, "Neck" }, { at.Head, 0.18, "Head" }, { at.Head + { 0, -0.26, 0.5 }, 0.11 }, segments = 4, caps = "flat" },
    { mirror = true, A.far_limb(rig, "front", 0.1), A.far_limb(rig, "hind", 0.11) },
  }
  return { rig = rig, body = body, far = far }
end

local ZEBRA = { hide = P.white, stripe = P.black, mane = P.black, muzzle = P.charcoal, tail = 0.05 }

return {
  -- For the shader "stripes", which reads each band's place in the pattern from its alpha.
  scrolling_zebra = function()
    return equine(with(ZEBRA, { phases = each(4, function(i) return P.alpha(P.white, 0.2 * i - 0.1) end) }))
  end,
  horse = equine { hide = "#94573A", mane = P.darkBrown, muzzle = P.tan, blaze = P.white, tail = 0.1 },
  zebra = equine(ZEBRA),
}
