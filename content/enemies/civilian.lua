-- The design of a townsperson of either sex, who cannot be hurt. They stroll, flee from havoc, and wave, dance
-- or follow when the deer asks. A follower grows antlers, and barges whatever it runs into.

local clips, rig = require "enemies/civilian_clips", require "lib/people/rig"
local looks = require "models/people/civilians"

local function calm(state)
  return with({ HavocTransition { 28, "Scare" }, DeerDistanceTransition { 1.3, near = "Scare" } }, state)
end

local function deer() return OutputBrambokTransform { outputSlot = "Deer" } end

-- A stroller turns gently; one who flees wheels round on the spot.
local function turning(speed) return AgentAngularSpeed { speed = speed, baseOffset = 0 } end

local GRAPH = {
  start = "Idle",
  states = {
    AgentTransition = {
      AgentModeTransition {
        State_Idle = "Idle", State_Escape = "Escape", State_Attack = "Idle", State_Follow = "Follow", State_Greet = "Greet",
        State_Dance = "Dance",
      },
    },
    Idle = calm { AgentModeChange { "Idle" }, TimeTransition { 0.3, "Stroll", spread = 5 } },
    Stroll = calm { turning(150), AgentPatrol { radius = 16, speed = rig.speeds.walk, done = "Idle" }, TimeTransition { 25, "Idle" } },
    Scare = { AgentModeChange { "Escape" }, RandomTransition { { "Escape", "Escape", "Escape", "Scream" } } },
    Scream = { PlaySoundState { audioClip = "sound/enemies/civilian_scream" }, RandomTransition { { "Escape" } } },
    Escape = {
      deer(), turning(720), AgentEscape { target = "Deer", speed = 5, interval = 0.8 }, AgentAnimatorSetBool { "Panic" },
      TimeTransition { 3, "Idle", spread = 2 },
    },
    Follow = { AgentModeChange { "Follow" }, deer(), turning(420), AgentFollow { target = "Deer", speed = 8, stoppingDistance = 3 } },
    Greet = { AgentLookAtDeer {}, AgentAnimatorSetTrigger { "Greet" }, TimeTransition { clips.greet.length, "Carry On" } },
    Dance = { AgentLookAtDeer {}, AgentAnimatorSetBool { "Dance" }, TimeTransition { 6, "Carry On" } },
    ["Carry On"] = { AgentFriendTransition { State_Friend = "Follow", State_Enemy = "Idle" } },
  },
}

local function upright(radius, fields)
  return CapsuleCollider(with({ radius = radius, height = 1.2 + 2 * radius, center = { 0, 0.9, 0 } }, fields))
end

return function(sex, enemy_type)
  return {
    name = "Civilian", type = enemy_type, rig = rig, model = looks[sex][1], renderer = { drawDistance = 70, compact = false },
    height = 1.8, radius = 0.35, mass = 65, speed = 5, steadfast = true, graph = GRAPH,
    actions = { Greet = clips.greet, Dance = clips.dance },
    parameters = { Panic = "Bool" },
    layers = {
      { name = "Long Neck", weight = 0, mask = { "Head" }, states = { { "Long", clips.longNeck } } },
      { name = "Long Chest", weight = 0, mask = { "Chest" }, states = { { "Long", clips.longChest } } },
      { name = "Arms", weight = 1, mask = { "LeftUpperArm", "RightUpperArm" }, states = {
        { "Down", transitions = { { "Up", "Panic", duration = 0.15 } } },
        { "Up", clips.panic, transitions = { { "Down", "not Panic", duration = 0.3 } } },
      } },
    },
    hitBoxes = { { from = { 0, 0.35, 0 }, to = { 0, 1.45, 0 }, radius = 0.3 } },
    agent = { FriendsParts = ref "//Antlers", HitCollider = ref "Barge", HitBox = ref "HitBox" },
    onBones = override "//Head" {
      object "Antlers" { active = false, at = { 0, 0.22, -0.02 }, MeshRenderer { mesh = "models/creature/antlers" } },
    },
    extras = {
      HeadScaleChanger { head = ref "Body//Head", animator = ref "." },
      object "Civil Marker" { tag = "Civil", layer = "Civil", upright(0.7), EnemyCivil {} },
      object "Barge" { active = false, layer = "Sensor", upright(0.45, { isTrigger = true }), DHitColliderSpecial { dAttackType = "Other" } },
    },
  }
end
