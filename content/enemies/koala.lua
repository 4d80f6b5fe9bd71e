-- The koala sleeps until it is hit, and glares until it has been left alone for a while.

local P = require "lib/palette"
local art, moves = require "models/enemies/koala", require "animation/enemies/koala"

local SCALE = 7
local GROW = 38  -- in the effect table's sounds

return {
  name = "Koala", type = "Koala_Big", scale = SCALE, rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 110 },
  height = 2, radius = 3.2, mass = 6000, speed = 0, steadfast = true, fields = { isBoss = true },
  idle = moves.doze, gaits = { "walk" }, actions = { Wake = moves.wake, Glare = moves.glare },
  actionBehaviours = { Wake = { SEBehavior { index = GROW } } },
  hitBoxes = {
    { from = { 0, 0.3, 0 }, to = { 0, 0.6, 0 }, radius = 0.48 },
    { name = "HeadBox", bone = "Head", at = art.rig.at.Head + { 0, 0.3, 0.06 }, radius = 0.42, Durability = 0.5 },
  },
  graph = { start = "Doze", states = {
    Doze = { AgentGetDamage { enemyController = ref ".", AttackedState = "Wake" } },
    -- It puffs itself up as it wakes, and settles again to glare.
    Wake = { AgentAction { triggerName = "Wake" }, AgentLookAtDeer { angularSpeed = 70 }, ActivateOtherGameObject { Target = ref "//Glints" },
             DoChangeState { target = ref "Body", toScale = { 1.12, 1.18, 1.12 }, duration = 0.5, ease = "OutBack" },
             PlaySoundState { audioClip = "sound/enemies/koala_wake" }, TimeTransition { 2.7, "Glare" } },
    Glare = { AgentAnimatorSetBool { "Glare" }, AgentLookAtDeer { angularSpeed = 45 },
              AgentBeam { KoalaBeams = { ref "//LeftEye", ref "//RightEye" }, audioSource = ref "." },
              AgentGetDamage { enemyController = ref ".", NotAttackedState = "Doze", duration = 14 } },
  } },
  extras = require "enemies/koala_eyes" { scale = SCALE, color = P.neonPink, shot = "prefabs/enemies/koala_beam" },
  ragdoll = { girth = 0.36 },
  dead = { speed = 4 },
}
