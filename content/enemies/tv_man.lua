-- The man with a television for a head goes about his business, and bows to whoever hits him.
-- Like any townsperson he can be greeted, danced with and led about.

local art, moves = require "models/enemies/tv_man", require "animation/enemies/tv_man"
local manners = require "enemies/civilian_clips"

local deer = OutputBrambokTransform { outputSlot = "Deer" }

return {
  name = "TV Man", type = "TVMAN", controller = TVMan, fields = { tvMeshRenderer = ref "//Set" },
  rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 35 },
  onBones = {
    override "//Head" {
      object "Set" { MeshRenderer { mesh = art.set, drawDistance = 80 } },
      object "Antlers" { active = false, at = { 0, 0.5, 0 }, MeshRenderer { mesh = "models/creature/antlers" } },
    },
    override "//Spine" {
      object "Civil Marker" { tag = "Civil", layer = "Civil", CapsuleCollider { radius = 0.7, height = 2.4 }, EnemyCivil {} },
    },
  },
  height = 2.4, radius = 0.4, mass = 70, speed = 4.5, range = 3, home = 14, tumble = "limp",
  hitBoxes = { { bone = "Spine", from = { 0, 0.5, 0 }, to = { 0, 1.85, 0 }, radius = 0.4 } },
  -- He bows to a chime, at position 5 of tables/sounds.
  attacks = { { name = "Bow", clip = moves.bow, window = { 0.75, 0.95 }, lunge = 0.9, hit = { at = { 0, 0.9, 1.2 }, radius = 0.6 },
                behaviours = { SEBehavior { index = 5 } } } },
  actions = { Greet = manners.greet, Dance = manners.dance },
  states = {
    AgentTransition = { AgentModeTransition { State_Escape = "Escape", State_Follow = "Follow", State_Greet = "Greet", State_Dance = "Dance" } },
    Greet = { AgentLookAtDeer {}, AgentAnimatorSetTrigger { "Greet" }, TimeTransition { manners.greet.length, "Carry On" } },
    Dance = { AgentLookAtDeer {}, AgentAnimatorSetBool { "Dance" }, TimeTransition { 6, "Carry On" } },
    Follow = { AgentModeChange { "Follow" }, deer, AgentFollow { target = "Deer", speed = 8, stoppingDistance = 3 } },
    Escape = { deer, AgentEscape { target = "Deer", speed = 5, interval = 0.8 }, TimeTransition { 3, "Graze" } },
    ["Carry On"] = { AgentFriendTransition { State_Friend = "Follow", State_Enemy = "Graze" } },
  },
  agent = { FriendsParts = ref "//Antlers", HitBox = ref "//HitBox" },
}
