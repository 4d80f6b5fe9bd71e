-- The clips that a four-legged animal plays once, as makers by name.

local poser = require "lib/rigs/poser"

local makers = {}

-- Adds the same place for both front feet, and for both hind feet; x is outward.
local function legs(front, hind, pose)
  local function left(foot) return { -foot[1], foot[2], foot[3], foot[4] } end
  return with(pose, { LeftHand = left(front), RightHand = front, LeftFoot = left(hind), RightFoot = hind })
end

local STAND, DOWN = {}, { 0, 0, 0 }
local EARS_BACK = { LeftEar = { 0, -45, 10 }, RightEar = { 0, 45, -10 } }
local CROUCH = { move = { 0, -0.2, -0.04 }, Pelvis = { -4, 0, 0 }, Neck = { 18, 0, 0 }, Head = { -14, 0, 0 } }
local SPRING = legs({ 0, 0.78, 0.2, 110 }, { 0, 0.03, -0.35, 60 }, with(EARS_BACK, {
  move = { 0, -0.06, 0 }, Pelvis = { -24, 0, 0 }, Neck = { 16, 0, 0 }, Head = { 2, 0, 0 }, Tail = { 30, 0, 0 } }))
local SOAR = legs({ 0, 0.66, 0.66, 20 }, { 0, 0.5, -0.66, 120 }, with(EARS_BACK, {
  move = { 0, 0.03, 0 }, Spine = { -5, 0, 0 }, Neck = { 14, 0, 0 }, Head = { -12, 0, 0 }, Tail = { 70, 0, 0 } }))
local TUCK = legs({ 0, 0.48, 0.08, 110 }, { 0, 0.42, 0.05, 70 }, {
  Pelvis = { -8, 0, 0 }, Spine = { 10, 0, 0 }, Neck = { -2, 0, 0 }, Tail = { 65, 0, 0 } })
local REACH = legs({ 0, 0.03, 0.25, 0 }, { 0, 0.36, -0.15, 60 }, {
  move = { 0, 0.16, 0 }, Pelvis = { 13, 0, 0 }, Neck = { -10, 0, 0 }, Head = { -2, 0, 0 }, Tail = { 70, 0, 0 } })

function makers.jump(rig)
  return poser.keyed(rig, {
    length = 0.8, travel = poser.leap(0.8, 0.1, 1.3 * rig.leg, 0),
    { 0, STAND }, { 0.1, CROUCH }, { 0.26, SPRING }, { 0.58, TUCK }, { 1, REACH },
  })
end

function makers.run_jump(rig)
  return poser.keyed(rig, {
    length = 0.75, travel = poser.leap(0.75, 0.04, 1.3 * rig.leg, rig.speeds.run),
    { 0, CROUCH }, { 0.16, SPRING }, { 0.45, SOAR }, { 0.6, SOAR }, { 1, REACH },
  })
end

function makers.land(rig)
  local squash = { move = { 0, -0.24, 0.03 }, Pelvis = { 3, 0, 0 }, Neck = { 22, 0, 0 }, Head = { -12, 0, 0 },
                   LeftEar = { 0, 0, 35 }, RightEar = { 0, 0, -35 }, Tail = { -15, 0, 0 } }
  return poser.keyed(rig, { length = 0.36, { 0, { move = { 0, -0.04, 0 } } }, { 0.28, squash }, { 1, STAND } })
end

function makers.hit(rig)
  local recoil = legs({ 0.06, 0.2, 0.05, 50 }, DOWN, with(EARS_BACK, {
    move = { 0, -0.13, -0.16 }, Pelvis = { -14, 0, 6 }, Spine = { 0, -8, 0 }, Neck = { -20, -14, 0 },
    Head = { -12, -16, 14 }, Jaw = { 22, 0, 0 }, Tail = { 70, 0, 0 } }))
  local sag = { move = { 0, -0.1, -0.04 }, Neck = { 14, 6, 0 }, Head = { 0, 10, -8 } }
  return poser.keyed(rig, { length = 0.5, { 0, STAND }, { 0.18, recoil }, { 0.58, sag }, { 1, STAND } })
end

-- A head-butt, which lands at 0.42 of the clip and ends in a toss.
function makers.attack(rig)
  local rear = legs({ 0, 0.42, -0.05, 90 }, DOWN, with(EARS_BACK, {
    move = { 0, -0.14, -0.16 }, Pelvis = { -22, 0, 0 }, Neck = { -6, 0, 0 }, Head = { 22, 0, 0 }, Tail = { 60, 0, 0 } }))
  local butt = legs({ 0.04, 0, 0.25 }, DOWN, with(EARS_BACK, {
    move = { 0, -0.1, 0.28 }, Pelvis = { 7, 0, 0 }, Neck = { 58, 0, 0 }, Head = { 8, 0, 0 }, Tail = { 80, 0, 0 } }))
  local toss = legs({ 0.04, 0, 0.25 }, DOWN, {
    move = { 0, -0.07, 0.18 }, Neck = { 4, 8, 0 }, Head = { -26, 8, -14 }, Tail = { 40, 0, 0 } })
  local step_back = legs({ 0, 0.12, 0.1, 40 }, DOWN, { move = { 0, -0.02, 0.05 } })
  return poser.keyed(rig, {
    length = 0.66, { 0, STAND }, { 0.24, rear }, { 0.42, butt }, { 0.5, butt }, { 0.7, toss }, { 0.86, step_back }, { 1, STAND },
  })
end

-- Rump first, then a shake of the head.
function makers.get_up(rig)
  local sprawl = legs({ 0.2, 0, 0.55 }, { 0.25, 0, 0.25 }, {
    move = { 0, -0.68, 0 }, Neck = { 45, 0, 0 }, Head = { -30, 0, 12 }, LeftEar = { 0, 0, 40 }, RightEar = { 0, 0, -40 } })
  local bow = legs({ 0.1, 0, 0.35 }, DOWN, {
    move = { 0, -0.08, 0 }, Pelvis = { 26, 0, 0 }, Neck = { 0, 0, 0 }, Head = { -18, 0, 0 }, Tail = { 50, 0, 0 } })
  local function shake(side) return { Neck = { 0, 8 * side, 0 }, Head = { 0, 10 * side, 20 * side } } end
  return poser.keyed(rig, {
    length = 0.8, { 0, sprawl }, { 0.3, bow }, { 0.58, shake(1) }, { 0.72, shake(-1) }, { 0.86, shake(0.5) }, { 1, STAND },
  })
end

return makers
