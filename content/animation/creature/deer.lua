-- The four-legged body's animator graph. `Animal` reads the states' tags and writes the parameters.

local poser, rig = require "lib/rigs/poser", require "models/creature/deer_rig"
local clips = rig.clips

local WEDGED = "IDInt == 112"

-- Vertical counts gaits, and Horizontal is the turn still to make.
local function gaits(rows)
  local blend = {}
  for _, row in ipairs(rows) do
    local y, middle, name = row[1], row[2], row[3] or row[2]
    blend[#blend + 1] = { clips[middle], at = { 0, y } }
    blend[#blend + 1] = { clips[name .. "_left"], at = { -1, y } }
    blend[#blend + 1] = { clips[name .. "_right"], at = { 1, y } }
  end
  return blend
end

local function sound(name, volume)
  return SoundBehavior { sounds = { "sound/" .. name }, volume = volume }
end

-- A jump state is only the push: its height comes from the animal's multiplier, and gravity does the rest.
local function take_off(name, clip, speed)
  return {
    name, with(clip, { travel = { { 0, 0, 0, 0 }, { clip.length, 0, 0, speed * clip.length } } }), tag = "Jump",
    behaviours = { JumpBehaviour { JumpMultiplier = 1, willFall = 1, Cliff = { 1, 1 } }, sound("effects/hop", 0.35), DeerJumpBehaviour {} },
    transitions = { { "Fall", exitTime = 0.13 / clip.length, duration = 0.25 } },
  }
end

local on_foot = {
  { "Swim", "Swim", duration = 0.25 },
  { "Leap", { "_Jump", "Vertical > 1.5" }, duration = 0.06 },
  { "Jump", "_Jump", duration = 0.06 },
  { "Fall", "Fall", duration = 0.2 },
}

local function recovering(name, clip, behaviours, over)
  return {
    name, clip, tag = "Recover", behaviours = with({ RecoverBehavior {} }, behaviours),
    transitions = with(on_foot, {
      { "Locomotion", "Vertical > 0.5", duration = 0.12 },
      { "Idle", exitTime = over, duration = 0.15 },
    }),
  }
end

local BUTT_SPEED, BUTT_AGAIN = 1.75, 0.88
local standing = with(on_foot, { { "Locomotion", "not Stand", duration = 0.12 } })

local base = {
  { "Idle", clips.idle, tag = "Idle", transitions = with(standing, { { "Lunge", "IsAttacking", duration = 0.05 } }) },
  -- Standing still, it puts its whole body into a butt.
  { "Lunge", clips.attack, tag = "Idle", speed = BUTT_SPEED, transitions = with(standing, {
    { "Lunge", "IsAttacking", exitTime = BUTT_AGAIN, duration = 0.04 }, { "Idle", exitTime = 0.9, duration = 0.1 },
  }) },
  {
    "Locomotion", tag = "Locomotion", x = "Horizontal", y = "Vertical",
    blend = gaits { { -1, "back" }, { 0, "idle", "turn" }, { 1, "walk" }, { 2, "trot" }, { 3, "run" } },
    transitions = with(on_foot, { { "Idle", "Stand", duration = 0.2 } }),
  },
  take_off("Jump", clips.jump, 0),
  take_off("Leap", clips.run_jump, 9.5),
  {
    "Fall", clips.fall, tag = "Fall", behaviours = { FallBehavior { drag = 0.25 } },
    transitions = {
      { "Swim", "Swim", duration = 0.15 },
      { "Land", "not Fall", duration = 0.06 },
      { "Jump", { "_Jump", WEDGED }, duration = 0.06 },
    },
  },
  recovering("Land", clips.land, { sound("creature/land", 0.5) }, 0.8),
  recovering("Get Up", clips.get_up, { AnimStateBehavior {} }, 0.85),
  {
    "Swim", tag = "Swim", x = "Horizontal", y = "Vertical",
    blend = with(gaits { { 1, "swim" } }, { { clips.swim_idle, at = { 0, 0 } } }),
    behaviours = { RecoverBehavior { MaxDrag = 0 } },
    transitions = { { "Locomotion", "not Swim", duration = 0.3 }, { "Swim Jump", "_Jump", duration = 0.1 } },
  },
  {
    -- High enough for the quay.
    "Swim Jump", tag = "SwimJump",
    clip = with(clips.run_jump, { travel = { { 0, 0, 0, 0 }, { 0.4, 0, 2.7, 1.6 }, { 0.75, 0, 1.2, 3.6 }, smooth = true } }),
    behaviours = { JumpBehaviour { JumpMultiplier = 0 }, sound("creature/swim", 0.8) },
    transitions = { { "Land", "not Swim", duration = 0.1 }, { "Swim", exitTime = 0.95, duration = 0.25 } },
  },
}

-- One for each blow that the attack table allows.
local function butt(name, following, effect)
  return {
    name, clips.attack, tag = "Attack", speed = BUTT_SPEED, behaviours = { FootAttackState { effectIndex = effect } },
    transitions = { { following, "IsAttacking", exitTime = BUTT_AGAIN, duration = 0.04 }, { "Free", exitTime = 0.9, duration = 0.1 } },
  }
end

-- The head is knocked to one side.
local function flinch(name, side)
  local knocked = { Neck = { -22, 30 * side, -22 * side }, Head = { -14, 25 * side, -18 * side }, Jaw = { 24, 0, 0 } }
  return {
    name, poser.keyed(rig, { length = 0.5, { 0, {} }, { 0.18, knocked }, { 0.6, { Neck = { 14, -6 * side, 0 } } }, { 1, {} } }),
    transitions = { { "Free", exitTime = 0.85, duration = 0.1 } },
  }
end

-- The head and neck, so that the legs keep running through a butt or a blow.
local front = {
  { "Free" },
  butt("Attack", "Attack Again", 1),
  butt("Attack Again", "Attack", 0),
  flinch("Flinch Left", -1),
  flinch("Flinch Right", 1),
}
front[1].transitions = { { "Attack", "IsAttacking", duration = 0.05 } }

return {
  parameters = {
    Vertical = "Float", Horizontal = "Float", Slope = "Float", IDFloat = "Float",
    Stand = "Bool", Shift = "Bool", _Jump = "Bool", Fall = "Bool", Swim = "Bool", Action = "Bool", IsAttacking = "Bool",
    Damaged = "Trigger", Paused = "Trigger", IDInt = "Int", IDAction = "Int",
  },
  defaults = { Stand = true },
  layers = {
    { name = "Base", states = base },
    { name = "Front", weight = 1, mask = { "Neck" }, states = front,
      any = {
        { "Flinch Left", { "Damaged", "IDInt > 0" }, duration = 0.04, toSelf = true },
        { "Flinch Right", "Damaged", duration = 0.04, toSelf = true },
        { "Free", "Paused", duration = 0.1, toSelf = true },
      } },
  },
}
