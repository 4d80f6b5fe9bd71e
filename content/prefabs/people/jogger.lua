-- A jogger who does laps of the park. His legs carry him: the agent only shows the way, and he steers by leaning
-- into his stride. Now and then he checks the watch on his left wrist.
local rig = require "lib/people/rig"
local look = require("models/people/civilians").male[3]

local TURN = 30 -- degrees off course at which he turns as hard as he can
local LOCOMOTION = {
  parameters = { Speed = "Float", AngularSpeed = "Float", Direction = "Float", MoveSpeed = "Float", isAttacking = "Bool" },
  layers = { {
    name = "Base",
    states = {
      { "Locomotion.Idle", rig.clips.idle, transitions = { { "Locomotion.WalkRun", "Speed > 0.1", duration = 0.3 } } },
      { "Locomotion.WalkRun", x = "Direction", blend = { { rig.clips.trot_left, -TURN }, { rig.clips.trot, 0 }, { rig.clips.trot_right, TURN } },
        transitions = { { "Locomotion.Idle", "Speed < 0.05", duration = 0.3 } } },
    },
  } },
}

return object "Jogger" {
  Animator { LOCOMOTION, skeleton = ref "Body", applyRootMotion = true },
  NavMeshAgent { radius = 0.35, speed = rig.speeds.trot, angularSpeed = 720 },
  AgentAIController { stoppingDistance = 1.5 },
  LookAt { active = false, Target = ref "Body//LeftHand", LimitAngle = 80, Smoothness = 6, Bones = { { ref "Body//Head", weight = 1 } } },
  StateGraph { {
    start = "Jog",
    states = {
      Jog = { AgentRootMotion { BeginActive = true, EndActive = true }, AgentAnimation {}, TimeTransition { 7, "Check Watch", spread = 4 } },
      ["Check Watch"] = { AgentLookAt { lookAt = ref ".", BeginActive = true, EndActive = false }, TimeTransition { 1.6, "Jog" } },
    },
  } },
  object "Body" { Model { look } },
  object "Heading" { AgentDesCheck {} },
}
