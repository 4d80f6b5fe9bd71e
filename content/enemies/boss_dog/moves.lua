-- The boss dog's clips, and the animator and behaviour graphs that choose among them.

local JOINTS = { "Hips", "Chest", "Dog Head", "Leg R", "Leg L", "Shoulder R", "Shoulder L" }
local ZERO = { 0, 0, 0 }
local LEFT_HAND, RIGHT_HAND, RIGHT_LEG = 1, 2, 8

-- Keys are { time, pose }. A pose gives joints their Euler angles, and may `move` the hips.
local function clip(keys, events, loop)
  local function curve(name)
    return with(each(keys, function(key) return { key[1], table.unpack(key[2][name] or ZERO) } end), { smooth = true })
  end
  local tracks = each(JOINTS, function(joint) return { joint, rotation = curve(joint), offset = joint == "Hips" and curve "move" or nil } end)
  return { length = keys[#keys][1], tracks = tracks, events = events, loop = loop }
end

local function step(side)
  return { move = { 0, 0.35, 0 }, ["Leg R"] = { 22 * side, 0, 0 }, ["Leg L"] = { -22 * side, 0, 0 }, Chest = { 3, 8 * side, 0 }, ["Dog Head"] = { 0, 0, 6 * side } }
end

local function punch(letter, side, hold)
  local shoulder = "Shoulder " .. letter
  local back = { Chest = { -8, 35 * side, 0 }, [shoulder] = { -35, 0, 0 }, ["Dog Head"] = { 10, -30 * side, 0 } }
  local out = { move = { 0, -1.6, 0 }, Chest = { 22, -14 * side, 0 }, [shoulder] = { 5, 0, 0 }, ["Leg R"] = { -40 * side, 0, 0 }, ["Leg L"] = { 40 * side, 0, 0 } }
  local events = {
    { 0.1, "_DogVoicePlay", 2 }, { 1.1, "OnHitEventStart", side > 0 and RIGHT_HAND or LEFT_HAND }, { 1.1, "_SpineLong_Start_" .. letter },
    hold > 5 and { 2, "_ArrowActivate" } or { 2, "_ImpulseSmall" }, { 1.3 + hold, "_SpineLong_Finish_" .. letter },
  }
  return clip({ { 0, {} }, { 0.8, back }, { 1.05, back }, { 1.3, out }, { 1.5, out }, { 1.1 + hold, out }, { 1.3 + hold, out }, { 2.2 + hold, {} } }, events)
end

local RAISED = { Chest = { -18, 0, 0 }, ["Shoulder R"] = { -100, 0, 0 }, ["Shoulder L"] = { -100, 0, 0 } }
local BOWED = { move = { 0, -2.6, 0 }, Chest = { 55, 0, 0 }, ["Shoulder R"] = { -8, -10, 0 }, ["Shoulder L"] = { -8, 10, 0 }, ["Dog Head"] = { -35, 0, 0 },
                ["Leg R"] = { 0, 0, 50 }, ["Leg L"] = { 0, 0, -50 } }
local KICK = { ["Leg R"] = { -75, 0, 0 }, Chest = { -12, 0, 8 }, move = { -0.8, 0.3, 0 } }
local SPLITS = with(BOWED, { move = { 0, -4.6, 0 }, Chest = { 40, 0, 0 }, ["Leg R"] = { 0, 0, 80 }, ["Leg L"] = { 0, 0, -80 }, ["Dog Head"] = { 0, 0, 25 } })
local FLAT = { move = { 0, -4.8, 0 }, Hips = { -88, 0, 0 } }

local ACTIONS = {
  Punch_R = punch("R", 1, 3.5), Punch_L = punch("L", -1, 3.5), Punch_R_Long = punch("R", 1, 12), Punch_L_Long = punch("L", -1, 12),
  Punch_Both = clip({ { 0, {} }, { 0.8, RAISED }, { 1.1, RAISED }, { 1.35, BOWED }, { 1.5, BOWED }, { 2.6, BOWED }, { 3.4, {} } },
    { { 0.2, "_DogVoicePlay", 0 }, { 1.3, "_BothArmPunch_Start" }, { 1.35, "_ImpulseBig" }, { 1.6, "_BothArmPunch_Finish" } }),
  Foot = clip({ { 0, {} }, { 0.7, KICK }, { 1.1, KICK }, { 1.3, { move = { 0, -0.3, 0 } } }, { 2, {} } },
    { { 1.25, "OnHitEventStart", RIGHT_LEG }, { 1.3, "_FootAttack" }, { 1.3, "_ImpulseSmall" }, { 1.5, "OnHitEventEnd" } }),
  Down = clip({ { 0, {} }, { 0.5, SPLITS }, { 0.7, SPLITS }, { 5.8, SPLITS }, { 6, SPLITS }, { 7, {} } }, { { 0, "_DogVoicePlay", 3 }, { 0.5, "_ImpulseBig" } }),
  D_Hit = clip { { 0, {} }, { 0.25, RAISED }, { 1.2, {} } },
}

local idle = clip({ { 0, {} }, { 1, { move = { 0, -0.25, 0 }, Chest = { 4, 0, 0 }, ["Dog Head"] = { -5, 0, 9 } } }, { 2, {} } }, nil, true)
local walk = clip({ { 0, {} }, { 0.5, step(1) }, { 1, {} }, { 1.5, step(-1) }, { 2, {} } }, nil, true)
local dead = clip({ { 0, {} }, { 0.5, RAISED }, { 1.6, FLAT }, { 1.8, FLAT } }, { { 0, "_DogVoicePlay", 4 }, { 1.6, "_ImpulseBig" } })

local animator = { parameters = { MoveSpeed = "Float", Dead = "Trigger" }, layers = { {
  states = {
    { "Idle", idle, transitions = { { "Walk", "MoveSpeed > 0.5", duration = 0.3 } } },
    { "Walk", walk, transitions = { { "Idle", "MoveSpeed < 0.2", duration = 0.3 } } },
    { "Dead", dead },
  },
  any = { { "Dead", "Dead", duration = 0.2 } },
} } }

local graph = { start = "Idle", states = {
  Idle = {
    OutputBrambokTransform { outputSlot = "Deer" }, AgentFollow { target = "Deer", speed = 4, stoppingDistance = 15 },
    TimeTransition { 1.6, "Aim", spread = 1 },
  },
  Aim = { AgentLookAtDeer { angularSpeed = 140, done = "Choose" }, TimeTransition { 1.5, "Choose" } },
  Choose = { BossDogTransition {
    FootAttackState = "Foot", PunchState_Both = "Punch_Both", PunchState_L = "Punch_L", PunchState_R = "Punch_R",
    PunchState_L_Long = "Punch_L_Long", PunchState_R_Long = "Punch_R_Long",
  } },
  ["Idle Far"] = {},
  Dead = { AgentAnimatorSetTrigger { "Dead" } },
} }

-- The reel after an arm breaks is set off on the animator, and takes the graph with it, so that the dog does not
-- stand about for the rest of the punch that it was throwing.
local REEL = "D_Hit"

for name, action in pairs(ACTIONS) do
  local layer = animator.layers[1]
  local reel = name == REEL
  animator.parameters[name] = "Trigger"
  table.insert(layer.states, {
    name, action, behaviours = { BossDogArmTransition {}, reel and GraphStateChanger { StateName = REEL } or nil },
    transitions = { { "Idle", exitTime = 0.98, duration = 0.15 } },
  })
  table.insert(layer.any, { name, name, duration = 0.2 })
  graph.states[name] = { TimeTransition { action.length, "Idle" } }
  if not reel then table.insert(graph.states[name], AgentAnimatorSetTrigger { name }) end
end

return { animator = animator, graph = graph, roar = clip { { 0, {} }, { 0.5, RAISED }, { 2, RAISED }, { 2.6, {} } } }
