-- The horse boxes. The zebra stands on its front hooves and spins, with its hind legs out.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/equines").horse.rig

local GUARD, JAB = { 0, 1.05, -0.15, 100 }, { 0, 1.05, 0.95, -40 }
local function upright(left, right, lunge)
  return { move = { 0, -0.14, lunge }, Pelvis = { -46, 0, 0 }, Neck = { 36, 0, 0 }, Head = { 10, 0, 0 }, LeftHand = left, RightHand = right }
end

local box = poser.keyed(rig, {
  length = 2,
  { 0, {} }, { 0.2, upright(GUARD, GUARD, -0.1) }, { 0.4, upright(GUARD, GUARD, -0.15) }, { 0.48, upright(JAB, GUARD, 0.3) },
  { 0.58, upright(GUARD, GUARD, 0) }, { 0.68, upright(GUARD, JAB, 0.3) }, { 0.8, upright(GUARD, GUARD, 0) }, { 1, {} },
})

local PLANTED = { 0, 0, 0 }
local BOW = { move = { 0, -0.02, 0 }, Pelvis = { 20, 0, 0 }, Neck = { -20, 0, 0 }, Tail = { 70, 0, 0 } }
local HANDSTAND = poses.legs(PLANTED, { 0.45, 1.25, -0.75, 110 }, { move = { 0, 0.45, 0.12 }, Pelvis = { 34, 0, 0 }, Neck = { -30, 0, 0 }, Tail = { 60, 0, 0 } })

local spin = poses.spun(rig, poser.keyed(rig, {
  length = 2.6, { 0, {} }, { 0.15, BOW }, { 0.26, BOW }, { 0.36, HANDSTAND }, { 0.85, HANDSTAND }, { 1, {} },
}), function(phase) return 1080 * poser.ease((phase - 0.3) / 0.58) end)

return { graze = poses.graze(rig, 100), box = box, spin = spin }
