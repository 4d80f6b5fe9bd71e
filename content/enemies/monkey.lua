-- The small monkey that pushes the generator's wheel. Once it is hit it downs tools, and keeps out of the deer's way.

local gait, poser = require "lib/rigs/gait", require "lib/rigs/poser"
local model = require "models/enemies/monkey"(1)
local rig = model.rig

local function leaning(t)
  local arm = { -112, 0, 0 }
  return {
    move = { 0, 0.025 * poser.wave(2 * t) - 0.14, 0.1 }, Pelvis = { 22, 0, 3 * poser.wave(t) }, Head = { -20, 0, 0 },
    LeftUpperArm = arm, RightUpperArm = arm, LeftForearm = { -12, 0, 0 }, RightForearm = { -12, 0, 0 },
  }
end
local step = { lift = 0.16, curl = 30, peak = 0.7 }
local push = gait.cycle(rig, {
  speed = 1.2, turnRate = 0, duty = 0.6, sweep = 0.9, body = leaning, feet = { LeftFoot = with(step, { 0 }), RightFoot = with(step, { 0.5 }) },
})

return {
  name = "Monkey", type = "Other", rig = rig, model = model.body, renderer = { farMesh = model.far, farDistance = 30 },
  height = 1.55, radius = 0.4, mass = 25, speed = 4.5, tumble = "stiff",
  hitBoxes = { { from = { 0, 0.45, 0 }, to = { 0, 1.1, 0 }, radius = 0.42 } },
  actions = { Push = push },
  -- On the wheel it is carried round, and only walks for itself afterwards.
  fields = { Attacked = call(".", "NavMeshAgent.enabled", true) },
  graph = { start = "Push", states = {
    Push = {},
    Attacked = { TimeTransition { 0.45, "Sulk" } },
    Sulk = { AgentLookAtDeer {}, DeerDistanceTransition { 5, near = "Flee" } },
    Flee = { OutputBrambokTransform { "Deer" }, AgentEscape { target = "Deer", speed = 4.5 }, TimeTransition { 2.5, "Sulk" } },
  } },
}
