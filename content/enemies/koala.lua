-- The koala sleeps until it is hit, and glares until it has been left alone for a while.

local P, particles = require "lib/palette", require "lib/particles"
local art, moves = require "models/enemies/koala", require "animation/enemies/koala"

local SCALE = 7

local function eye(name, at)
  return object(name) {
    at = at - art.rig.at.Head, BeamParam { BeamColor = P.neonPink, Scale = 1 / SCALE },
    KoalaBeam { enabled = false, speed = 0.9, Wave = "prefabs/effects/beam_wave", Shot2 = "prefabs/enemies/koala_beam" },
  }
end

local function glint(name, at)
  return object(name) {
    at = at - art.rig.at.Head,
    particles.flash { looping = true, burst = 0, rate = 20, size = { 0.2, 0.4 }, localSpace = true, colors = { P.neonPink } },
  }
end

return {
  name = "Koala", type = "Koala_Big", scale = SCALE, rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 110 },
  height = 2, radius = 3.2, mass = 6000, speed = 0, steadfast = true, fields = { isBoss = true },
  idle = moves.doze, gaits = { "walk" }, actions = { Wake = moves.wake, Glare = moves.glare },
  hitBoxes = {
    { from = { 0, 0.3, 0 }, to = { 0, 0.6, 0 }, radius = 0.48 },
    { name = "HeadBox", bone = "Head", at = art.rig.at.Head + { 0, 0.3, 0.06 }, radius = 0.42, Durability = 0.5 },
  },
  graph = { start = "Doze", states = {
    Doze = { AgentGetDamage { enemyController = ref ".", AttackedState = "Wake" } },
    Wake = { AgentAnimatorSetTrigger { "Wake" }, AgentLookAtDeer { angularSpeed = 70 }, ActivateOtherGameObject { Target = ref "//Glints" },
             PlaySoundState { audioClip = "sound/enemies/koala_wake" }, TimeTransition { 2.7, "Glare" } },
    Glare = { AgentAnimatorSetBool { "Glare" }, AgentLookAtDeer { angularSpeed = 45 },
              AgentBeam { KoalaBeams = { ref "//LeftEye", ref "//RightEye" }, audioSource = ref "." },
              AgentGetDamage { enemyController = ref ".", NotAttackedState = "Doze", duration = 14 } },
  } },
  extras = {
    AudioSource { "sound/enemies/koala_beam", loop = true, spatialBlend = 0.8, minDistance = 30 },
    override "Body//Head" {
      eye("LeftEye", art.eye), eye("RightEye", art.eye:mirrored()),
      object "Glints" { active = false, glint("Left", art.eye), glint("Right", art.eye:mirrored()) },
    },
  },
  ragdoll = { girth = 0.36 },
  dead = { speed = 4 },
}
