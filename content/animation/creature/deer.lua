-- The four-legged body's animator graph. `Animal` reads the states' tags and writes the parameters.

local poser, rig = require "lib/rigs/poser", require "models/creature/deer_rig"
local clips = rig.clips

local BUTT_SPEED, BUTT_AGAIN = 1.75, 0.88

local on_foot, standing, recovering = require("animation/creature/on_foot")(clips, {
  leap = 9.5, jumping = DeerJumpBehaviour {}, from_idle = { { "Lunge", "IsAttacking", duration = 0.05 } },
})

local base = with(on_foot, {
  -- Standing still, it puts its whole body into a butt.
  { "Lunge", clips.attack, tag = "Idle", speed = BUTT_SPEED, transitions = with(standing, {
    { "Lunge", "IsAttacking", exitTime = BUTT_AGAIN, duration = 0.04 }, { "Idle", exitTime = 0.9, duration = 0.1 },
  }) },
  recovering("Get Up", clips.get_up, { AnimStateBehavior {} }, 0.85),
})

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
