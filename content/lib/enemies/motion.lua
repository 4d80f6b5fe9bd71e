-- The animator graph of an enemy's design: it stands, walks at its agent's pace, flinches, and has a state and
-- a trigger for each attack and each of its `actions`.

local HIT_MASK = { LEFT_HAND = 1, RIGHT_HAND = 2, LEFT_LEG = 4, RIGHT_LEG = 8, HEAD = 16 }
local WALKING = 0.15  -- the square of a speed, as MoveSpeed is
local BACK_TO_IDLE = { { "Idle", exitTime = 0.92, duration = 0.15 } }

local function with_events(clip, events)
  return with(clip, { events = with(clip.events or {}, events) })
end

local function attack_state(attack)
  local clip, window = attack.clip, attack.window
  if attack.hit then
    clip = with_events(clip, {
      { window[1], "OnHitEventStart", HIT_MASK[attack.hit.limb or "HEAD"] }, { window[2], "OnHitEventEnd" },
    })
  end
  local behaviours = { AttackStateMachineBehaviour {}, table.unpack(attack.behaviours or {}) }
  return { attack.name, clip, transitions = BACK_TO_IDLE, behaviours = behaviours }
end

-- A clip that loops plays while the bool of its name is set, and any other once for its trigger.
local function action_state(name, clip, behaviours)
  return { name, clip, transitions = clip.loop and { { "Idle", "not " .. name, duration = 0.2 } } or BACK_TO_IDLE, behaviours = behaviours }
end

local function gaits(design)
  local rig = design.rig
  if design.move then return { { design.move, 1 } } end
  return each(design.gaits or { "walk", "trot", "run" }, function(name) return { rig.clips[name], rig.speeds[name] ^ 2 } end)
end

local function build(design)
  local parameters = with({ MoveSpeed = "Float", Hit = "Trigger", Push = "Bool", isAttacking = "Bool" }, design.parameters)
  local states = {
    { "Idle", design.idle or design.rig.clips.idle, transitions = { { "Move", "MoveSpeed > " .. WALKING, duration = 0.15 } } },
    { "Move", x = "MoveSpeed", blend = gaits(design), transitions = { { "Idle", "MoveSpeed < " .. WALKING / 2, duration = 0.2 } } },
  }
  local any = {}
  if not design.steadfast then
    -- A flinch ends the blow that it interrupts, and holds the enemy where it was struck until it is over.
    local flinch = design.flinch or design.rig.clips.hit
    table.insert(states, { "Hit", flinch, transitions = BACK_TO_IDLE, behaviours = { AttackFinishedState {}, AgentStopBehavior {} } })
    table.insert(any, { "Hit", "Hit", toSelf = true, duration = 0.05 })
  end
  for _, attack in ipairs(design.attacks or {}) do
    parameters[attack.name] = "Trigger"
    table.insert(states, attack_state(attack))
    table.insert(any, { attack.name, attack.name, toSelf = true, duration = 0.1 })
  end
  for name, clip in pairs(design.actions or {}) do
    parameters[name] = clip.loop and "Bool" or "Trigger"
    table.insert(states, action_state(name, clip, (design.actionBehaviours or {})[name]))
    table.insert(any, { name, name, duration = 0.15 })
  end
  return { parameters = parameters, layers = with({ { name = "Base", states = states, any = any } }, design.layers) }
end

-- All who share a design share its graph.
local made = {}
return function(design)
  made[design] = made[design] or build(design)
  return made[design]
end
