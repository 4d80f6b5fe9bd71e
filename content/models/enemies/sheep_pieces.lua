-- The police sheep: a cloud on four sticks, in a safety vest, dark glasses and a regulation moustache.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local rig = require "models/enemies/sheep_rig"

local at, head = rig.at, vec(rig.at.Head)
local WOOL, SHADE, FACE, VEST = P.white, P.cream, "#6B5F6B", "#D9F23C"
local MIDDLE, GIRTH = 0.76, 0.39

local function puff(radius, where, bone, segments)
  return S.sphere { radius, at = where, bone = bone, segments = segments or 6, rings = 4, color = WOOL, fade = SHADE }
end

local function leg(upper, lower, tip, segments)
  local foot = vec(at[tip])
  return S.loft {
    { at[upper], 0.075, upper }, { at[lower], 0.045, lower }, { vec(foot.x, 0.08, foot.z), 0.05, tip, P.black },
    { vec(foot.x, 0, foot.z + 0.01), 0.07 }, color = FACE, segments = segments, caps = "none",
  }
end

local function legs(segments)
  return { mirror = true, leg("LeftThigh", "LeftShin", "LeftFoot", segments), leg("LeftUpperArm", "LeftForearm", "LeftHand", segments) }
end

local function vest()
  local CHECKS, radius = 10, GIRTH + 0.045
  local function check(row)
    return each(CHECKS, function(i)
      local turn = 360 * i / CHECKS
      return { rotation = { 0, 0, turn }, S.quad {
        { 2 * radius * math.sin(math.pi / CHECKS), 0.085 }, facing = "up", at = { 0, radius * math.cos(math.pi / CHECKS), 0.085 * (row - 1.5) },
        color = (i + row) % 2 == 0 and P.blue or P.white,
      } }
    end)
  end
  return {
    at = { 0, MIDDLE, 0.02 }, bone = "Spine",
    S.lathe { { GIRTH - 0.06, -0.25 }, { radius - 0.012, -0.19 }, { radius - 0.012, 0.19 }, { GIRTH - 0.06, 0.25 },
      axis = "z", segments = CHECKS, open = true, color = VEST, glow = 0.15 },
    check(1), check(2),
  }
end

local function face(eyes)
  return {
    at = head, bone = "Head",
    S.loft { { { 0, 0.03, -0.1 }, 0.13 }, { { 0, 0.02, 0.08 }, { 0.165, 0.175 } }, { { 0, -0.07, 0.32 }, { 0.105, 0.1 } },
      { { 0, -0.08, 0.37 }, 0.06 }, color = FACE, segments = 7, caps = "flat" },
    S.polygon { { -0.05, 0.025 }, { 0.05, 0.025 }, { 0, -0.035 }, at = { 0, -0.055, 0.375 }, color = P.pink },
    { mirror = true, eyes,
      S.cone { 0.045, 0.2, at = { -0.09, -0.125, 0.35 }, rotation = { 0, 0, 108 }, segments = 4, color = P.bone } },
    puff({ 0.18, 0.12, 0.17 }, { 0, 0.19, 0 }),
  }
end

local LENS = { at = { -0.095, 0.075, 0.225 }, rotation = { -14, -22, 0 } }
local GLASSES = with(LENS, {
  twoSided = true,
  S.disc { 0.098, segments = 7, color = P.gold }, S.disc { 0.083, at = { 0, 0, 0.006 }, segments = 7, color = P.black, gloss = 1 },
  S.quad { { 0.018, 0.08 }, at = { -0.02, 0.015, 0.011 }, rotation = { 0, 0, -35 }, color = P.sky, glow = 0.6 },
})
local KNOCKED_OUT = with(LENS, {
  S.disc { 0.085, segments = 7, color = P.white },
  each({ 45, -45 }, function(turn) return S.quad { { 0.026, 0.13 }, at = { 0, 0, 0.006 }, rotation = { 0, 0, turn }, color = P.black } end),
})

local function sheep(eyes, more)
  return {
    bones = rig.bones,
    puff({ 0.42, 0.43, 0.38 }, { 0, MIDDLE, -0.3 }, "Pelvis", 8), puff({ 0.41, 0.43, 0.36 }, { 0, MIDDLE, 0.26 }, "Chest", 8),
    { mirror = true,
      puff(0.22, { -0.2, MIDDLE + 0.24, -0.4 }, "Pelvis"), puff(0.22, { -0.25, MIDDLE - 0.17, -0.38 }, "Pelvis"),
      puff(0.21, { -0.23, MIDDLE - 0.14, 0.38 }, "Chest"),
      S.ellipsoid { { 0.15, 0.03, 0.065 }, at = head + vec(-0.26, 0.07, -0.02), rotation = { -30, 0, 18 }, bone = "LeftEar",
        segments = 5, rings = 2, color = FACE, belly = P.pink } },
    puff(0.24, vec(at.Neck):lerp(head, 0.45), "Neck"), puff(0.11, { 0, MIDDLE + 0.12, -0.68 }, "Tail"),
    vest(), face(eyes), legs(4), more or false,
  }
end

local mouth = head + vec(0, -0.16, 0.27)

return {
  alive = sheep(GLASSES),
  dead = sheep(KNOCKED_OUT, S.box { { 0.08, 0.02, 0.17 }, at = mouth + vec(0.03, -0.03, 0.1), rotation = { 40, 15, 0 }, bone = "Head", color = P.coral }),
  far = {
    bones = rig.bones,
    S.loft { { { 0, MIDDLE, -0.66 }, 0.22, "Pelvis" }, { { 0, MIDDLE, -0.25 }, 0.45, "Pelvis", VEST }, { { 0, MIDDLE, 0.25 }, 0.45, "Chest", WOOL },
      { { 0, MIDDLE + 0.15, 0.6 }, 0.24, "Chest" }, color = WOOL, segments = 6, caps = "flat" },
    S.cone { 0.2, 0.55, at = head + vec(0, 0, 0.2), axis = "z", segments = 4, bone = "Head", color = FACE },
    { mirror = true, color = FACE,
      each({ "LeftThigh", "LeftUpperArm" }, function(bone)
        return S.cone { 0.1, rig.leg, at = vec(at[bone]) - vec(0, rig.leg / 2, 0), rotation = { 180, 0, 0 }, segments = 3, open = true, bone = bone }
      end) },
  },
  cap = {
    at = head + vec(0, 0.25, 0.02), rotation = { -8, 0, 0 },
    S.lathe { { 0.15, 0, P.white }, { 0.15, 0.05, P.navy }, { 0.22, 0.14 }, { 0, 0.17 }, segments = 8 },
    S.dome { { 0.15, 0.03, 0.14 }, at = { 0, 0, 0.13 }, segments = 6, rings = 1, color = P.black, gloss = 1 },
    S.disc { 0.04, at = { 0, 0.09, 0.195 }, segments = 5, color = P.gold },
  },
  -- Held crosswise in the teeth. It is white, for its material to colour.
  baton = {
    color = "#FFFFFF",
    S.limb { mouth + vec(-0.24, 0, 0), mouth + vec(0.62, 0.06, 0.1), radius = 0.03, tip = 0.06, segments = 5, caps = "flat" },
  },
}
