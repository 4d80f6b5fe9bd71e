-- Behaviour graphs for an enemy's design.

local brain = {}

local FLINCH_TIME = 0.45

local function deer() return OutputBrambokTransform { outputSlot = "Deer" } end

-- An attack is two states: the wind-up, in which it takes aim under a warning sign, and the blow, which it
-- cannot steer. So whoever heeds the sign can step aside.
local function add_attack(states, attack)
  local blow = attack.name .. " Blow"
  local aim = attack.aim or attack.window[1] - 0.15
  states[attack.name] = {
    AgentAnimatorSetTrigger { attack.name }, AgentLookAtDeer { angularSpeed = attack.turnSpeed or 360 },
    ActivateOtherGameObject { Target = ref "Warning" }, PlaySoundState { audioClip = attack.voice },
    TimeTransition { aim, blow },
  }
  local length = attack.window[2] - aim
  states[blow] = with({
    AgentApproach { speed = (attack.lunge or 0) / length }, PlaySoundState { audioClip = attack.sound },
    TimeTransition { length, attack.name .. " Rest" },
  }, attack.during)
  local rest = attack.rest or 0.8
  states[attack.name .. " Rest"] = { TimeTransition { attack.clip.length - attack.window[2] + rest, "Chase", spread = rest } }
end

-- Runs the deer down and attacks it, each attack in turn. One with a `home` radius minds its own business there
-- until it is hit, and goes back to that once the deer is `giveUp` metres away.
function brain.hunter(design)
  local range, attacks = design.range or 2, design.attacks or {}
  local states = {
    Chase = {
      deer(), AgentFollow { target = "Deer", speed = design.speed, stoppingDistance = 0.75 * range },
      DeerDistanceTransition { range, near = #attacks > 0 and "Choose" },
    },
    Choose = { OrderTransition { each(attacks, function(attack) return attack.name end) } },
    Attacked = not design.steadfast and { TimeTransition { FLINCH_TIME, "Chase" } } or nil,
  }
  for _, attack in ipairs(attacks) do add_attack(states, attack) end

  if design.home then
    local provoked = AgentGetDamage { enemyController = ref ".", AttackedState = "Chase" }
    states.Graze = { provoked, TimeTransition { 2, "Stroll", spread = 5 } }
    states.Stroll = {
      provoked, AgentPatrol { radius = design.home, speed = design.rig.speeds.walk, done = "Graze" }, TimeTransition { 20, "Graze" },
    }
    table.insert(states.Chase, DeerDistanceTransition { design.giveUp or 45, far = "Graze" })
  end
  return { start = design.start or design.home and "Graze" or "Chase", states = with(states, design.states) }
end

return brain
