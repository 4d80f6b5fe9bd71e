-- A person on hands and feet. An AnimationConverter feeds it the four-legged body's parameters.

local poser, person = require "lib/rigs/poser", require "lib/people/rig"
local wave = poser.wave

local rig = poser.rig(person.bones, { "LeftFoot", "RightFoot", "LeftHand", "RightHand" })
local HAND_IN, HAND_DOWN = 0.055 / rig.leg, (0.045 - rig.at.LeftHand[2]) / rig.leg

-- Each limb is { forward, up } in leg lengths, in the order of the rig's legs.
local function crouched(limbs, o)
  local function foot(limb) return { 0, limb[2] + 0.05, limb[1] - 0.5, 25 + 90 * limb[2] } end
  local function hand(limb, side) return { side * HAND_IN, HAND_DOWN + limb[2], limb[1] + 0.34, -75 + 260 * limb[2] } end
  local pitch, arch = o.pitch or 0, o.arch or 0
  return {
    move = { 0, -0.12 + (o.rise or 0), -0.3 + (o.lunge or 0) },
    Pelvis = { 100 + pitch - arch, 0, 0 }, Spine = { 4 + arch, 0, 0 }, Chest = { arch, 0, 0 },
    Neck = { -50 - pitch - arch + (o.nod or 0), 0, 0 }, Head = { -50 + (o.nod or 0), o.look or 0, 0 },
    LeftFoot = foot(limbs[1]), RightFoot = foot(limbs[2]), LeftHand = hand(limbs[3], 1), RightHand = hand(limbs[4], -1),
  }
end

local STILL = { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } }

local function gait(o)
  return poser.bake(rig, { length = o.length, loop = true, samples = 24 }, function(t)
    local limbs = each(o.phases, function(phase)
      return { o.stride * wave(t - phase), o.lift * math.max(0, -wave(t - phase - 0.25)) }
    end)
    local bound = o.bound or 0
    return crouched(limbs, { rise = 0.015 * wave(2 * t) + 0.07 * bound * (0.6 + wave(t - 0.7)), pitch = -9 * bound * wave(t - 0.55),
      arch = 9 * bound * wave(t), nod = 3 * wave(2 * t) })
  end)
end

local DIAGONAL = { 0, 0.5, 0.55, 0.05 }
local idle = poser.bake(rig, { length = 4, loop = true, samples = 32 }, function(t)
  return crouched(STILL, { rise = 0.008 * wave(2 * t), look = 22 * wave(t) })
end)
local leap = poser.bake(rig, { length = 0.6, loop = true }, function(t)
  local kick = 0.06 * wave(t)
  return crouched({ { -0.6, 0.5 + kick }, { -0.6, 0.5 - kick }, { 0.5, 0.62 - kick }, { 0.5, 0.62 + kick } }, { pitch = -18 })
end)
local butt = poser.keyed(rig, {
  length = 0.5, loop = true, { 0, crouched(STILL, {}) }, { 0.22, crouched(STILL, { lunge = -0.15, nod = -10 }) },
  { 0.45, crouched(STILL, { lunge = 0.3, nod = 34, rise = -0.06 }) }, { 1, crouched(STILL, {}) },
})

return {
  parameters = { Horizontal = "Float", Vertical = "Float", _Jump = "Bool", Fall = "Bool", IsAttacking = "Bool" },
  layers = { { name = "Base", states = {
    { "Locomotion", x = "Vertical",
      blend = {
        { gait { length = 0.7, stride = -0.22, lift = 0.12, phases = DIAGONAL }, -1 }, { idle, 0 },
        { gait { length = 0.6, stride = 0.28, lift = 0.14, phases = DIAGONAL }, 1 },
        { gait { length = 0.38, stride = 0.34, lift = 0.2, phases = DIAGONAL }, 2 },
        { gait { length = 0.34, stride = 0.42, lift = 0.26, phases = { 0, 0.1, 0.6, 0.5 }, bound = 1 }, 3 },
      },
      transitions = { { "Leap", "_Jump", duration = 0.1 }, { "Leap", "Fall" }, { "Attack", "IsAttacking", duration = 0.05 } } },
    { "Leap", leap, transitions = { { "Locomotion", { "not Fall", "not _Jump" }, duration = 0.12 } } },
    { "Attack", butt, transitions = { { "Locomotion", "not IsAttacking", exitTime = 0.85, duration = 0.1 } } },
  } } },
}
