-- What the town's animals are put together from. Left sides are drawn, to be mirrored by whoever uses them.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"

local anatomy = {}

-- Gives a rig more bones, such as ears or a trunk, for its poses to turn.
function anatomy.add_bones(rig, rows)
  for _, row in ipairs(S.mirror_bones(rows)) do
    rig.bones[#rig.bones + 1], rig.at[row.name], rig.parent[row.name] = row, vec(row.at), row.parent
  end
  return rig
end

-- An unimpressed eye that looks along +Z. The lid slants inward by `frown` degrees.
function anatomy.eye(place, radius, lid, frown)
  return with(place, {
    S.sphere { radius, color = P.white, segments = 8, rings = 4 },
    S.ellipsoid { vec(0.52, 0.52, 0.3) * radius, at = vec(0, -0.05, 0.8) * radius, color = P.black, gloss = 1, segments = 6, rings = 3 },
    S.dome { 1.16 * radius, rotation = { -14, 0, -(frown or 0) }, color = lid, segments = 8, rings = 2 },
  })
end

local CHAINS = {
  front = { "LeftUpperArm", "LeftForearm", "LeftHand" },
  hind = { "LeftThigh", "LeftShin", "LeftFoot" },
}
CHAINS.arm, CHAINS.leg = CHAINS.front, CHAINS.hind

-- A limb with a radius at each of its three joints.
function anatomy.limb(rig, which, radii, style)
  return S.loft(with(style or {}, each(CHAINS[which], function(bone, i) return { rig.at[bone], radii[i], bone } end)))
end

-- `foot`, which stands on the origin, under both left legs of a quadruped.
function anatomy.feet(rig, foot)
  return each({ "LeftHand", "LeftFoot" }, function(bone)
    return { at = vec(rig.at[bone]) * { 1, 0, 1 }, bone = bone, foot }
  end)
end

function anatomy.hoof(radius, height, color)
  return S.cylinder { radius, height, top = 0.8 * radius, base = { 0, 0, 0.1 * radius }, color = color or P.charcoal, segments = 8 }
end

-- A three-sided limb, for a model that is seen from afar.
function anatomy.far_limb(rig, which, radius, color)
  local upper, tip = CHAINS[which][1], CHAINS[which][3]
  local to = vec(rig.at[tip]) * { 1, which == "arm" and 1 or 0, 1 }
  return S.loft { { rig.at[upper], radius, upper }, { to, 0.8 * radius, tip }, segments = 3, caps = "none", color = color }
end

function anatomy.far_ball(radius, at, bone, color)
  return S.ellipsoid { radius, at = at, bone = bone, color = color, segments = 5, rings = 3 }
end

-- A peaked cap, `radius` wide, that sits on the origin.
function anatomy.cap(radius)
  return {
    scale = radius, color = P.navy,
    S.lathe { { 0.85, 0, P.white }, { 0.88, 0.25, P.navy }, { 1.2, 0.6 }, { 0, 0.72 }, segments = 10 },
    S.box { { 1.3, 0.1, 0.8 }, at = { 0, 0.02, 0.95 }, rotation = { 12, 0, 0 }, color = P.black, gloss = 0.8 },
    S.disc { 0.2, at = { 0, 0.4, 1.08 }, rotation = { 25, 0, 0 }, color = P.gold, segments = 5 },
  }
end

return anatomy
