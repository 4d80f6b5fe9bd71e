-- The graph of an animal that is ridden. With a `flight` clip it flies, and with `breath` it breathes fire rather than butting.
local poser, on_foot = require "lib/rigs/poser", require "animation/creature/on_foot"

local function flying(clip)
  local flap = SoundBehavior { sounds = { "sound/creature/wing_flap" } }
  return {
    -- It would land again at once if it counted as flying while the ground is near.
    { "Take Off", with(clip, { loop = false, travel = { { 0, 0, 0, 0 }, { clip.length, 0, 4, 1 } } }), tag = "NoAlign", behaviours = { flap },
      transitions = { { "Fly", exitTime = 0.9, duration = 0.1 } } },
    { "Fly", clip, tag = "Fly", behaviours = { Fly_NoRoot_Behavior { hoverSpeed = 9, Ylimit = 45, CanNotSwim = true } },
      transitions = { { "Fall", "not Fly", duration = 0.1 } } },
  }
end

local function butting(rig)
  local butt = rig.clips.attack
  -- The head is down from 0.2 s to 0.45 s of the clip.
  local reach = AttackBehaviour { AttackTrigger = "Butt", On = 0.2 / butt.length, Off = 0.45 / butt.length }
  return {
    { "Free", transitions = { { "Attack", "Attack", duration = 0.05 } } },
    { "Attack", butt, speed = 1.3, behaviours = { reach }, transitions = { { "Free", exitTime = 0.9, duration = 0.1 } } },
  }
end

local function breathing(rig)
  local roar = { Neck = { 22, 0, 0 }, Head = { -14, 0, 0 }, Jaw = { 38, 0, 0 } }
  -- The breath is no listener, so the fire states tell every component.
  local function fire(on) return { { message = "Activate", value = on } } end
  return {
    { "Free", behaviours = { MessagesBehavior { onEnterMessage = fire(false), UseSendMessage = true } }, transitions = { { "Breath", "Attack2", duration = 0.1 } } },
    { "Breath", poser.keyed(rig, { length = 0.2, loop = true, { 0, roar }, { 1, roar } }),
      behaviours = { MessagesBehavior { onEnterMessage = fire(true), UseSendMessage = true } }, transitions = { { "Free", "not Attack2", duration = 0.15 } } },
  }
end

return function(design)
  local rig, flight = design.rig, design.flight
  local states = on_foot(rig.clips, {
    leap = rig.speeds.run,
    exits = flight and { { "Take Off", "Fly", duration = 0.1 } }, from_fall = flight and { { "Fly", "Fly", duration = 0.2 } },
  })
  return {
    parameters = {
      Vertical = "Float", Horizontal = "Float", IDFloat = "Float", IDInt = "Int", IDAction = "Int", Attack = "Trigger",
      Stand = "Bool", Shift = "Bool", _Jump = "Bool", Fall = "Bool", Swim = "Bool", Action = "Bool", Damaged = "Bool", Fly = "Bool", Attack2 = "Bool",
    },
    defaults = { Stand = true },
    layers = {
      { name = "Base", states = with(states, flight and flying(flight)) },
      { name = "Front", weight = 1, mask = { "Neck" }, states = (design.breath and breathing or butting)(rig) },
    },
  }
end
