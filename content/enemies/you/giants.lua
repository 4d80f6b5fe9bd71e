-- The big animals of the dream, and the dreamer out for a walk.

local S, P, poser, vec = require "lib/shapes", require "lib/palette", require "lib/rigs/poser", require "lib/vec"
local dreamt, poses = require "lib/enemies/dreamt", require "animation/enemies/poses"
local person, koala = require "lib/people/rig", require "enemies/koala"

local function ears(size, at, outer, inner)
  return { mirror = true, at = at,
    S.ellipsoid { { size, size, 0.2 }, color = outer }, S.ellipsoid { { 0.62 * size, 0.62 * size, 0.1 }, at = { 0, 0, 0.14 }, color = inner } }
end

local KNEE_UP = poses.arms({ 0, 0, 70 }, { -40, 0, 0 }, { Spine = { -10, 0, 0 }, Head = { 30, 0, 0 }, RightFoot = { 0, 0.5, 0.4 } })
local STAMPED = poses.arms({ 20, 0, 25 }, { -20, 0, 0 }, { move = { 0, -0.15, 0.2 }, Spine = { 20, 0, 0 }, Head = { 20, 0, 0 }, RightFoot = { 0, 0, 0.6 } })
local stamp = poser.keyed(person, { length = 2, { 0, {} }, { 0.3, KNEE_UP }, { 0.55, KNEE_UP }, { 0.63, STAMPED }, { 0.8, STAMPED }, { 1, {} } })

local whole_body = object "You" { require "lib/people/bodies" { IsYou = true, skeleton = "../Body" } }

local KOALA_SCALE = 5

return {
  walker = dreamt({}, {
    name = "You Walker", type = "You_Walker", rig = person, scale = 4,
    model = { bones = person.bones, S.sphere { 0.01, at = person.at.Spine, segments = 4 } },  -- only there for its bones
    height = 1.75, radius = 1.2, mass = 2000, speed = 3.5, turnSpeed = 160, range = 4.5, steadfast = true, move = person.clips.walk,
    hitBoxes = { { from = { 0, 0.3, 0 }, to = { 0, 1.45, 0 }, radius = 0.3 } },
    attacks = { { name = "Stamp", clip = stamp, aim = 0.7, window = { 1.22, 1.4 }, turnSpeed = 160, sound = "sound/effects/stomp",
                  hit = { at = { 0.1, 0.1, 0.7 }, radius = 0.42, limb = "RIGHT_LEG" } } },
    extras = whole_body, dead = { extras = whole_body },
  }),

  -- The battle's timeline switches its laser.
  koala = dreamt(koala, {
    name = "You Koala", type = "You_Koala", scale = KOALA_SCALE, radius = 2.3,
    face = { at = { 0, 0.32, 0.06 }, radius = 0.45, ears(0.6, { -1.25, 0.65, 0 }, "#A3A5B3", P.pink) },
    graph = { start = "Idle", states = {
      Idle = { AgentLookAtDeer { angularSpeed = 70 } },
      LaserStart = { AgentAnimatorSetBool { "Glare" }, AgentLookAtDeer { angularSpeed = 70 }, AgentYouBeam { koalaBeam = ref "//Laser" },
                     PlaySoundState { audioClip = "sound/effects/mouth_laser" } },
    } },
    extras = {
      YouKoala { graph = ref "." },
      override "Body//Head" { object "Laser" {
        at = vec(0, 0.15, 0.5), BeamParam { BeamColor = P.neonPink, Scale = 1 / KOALA_SCALE },
        KoalaBeam { speed = 0.8, Wave = "prefabs/effects/beam_wave", Shot2 = "prefabs/enemies/you/laser" },
      } },
    },
  }),

  monkey = dreamt(require "enemies/big_monkey", {
    name = "You Monkey", type = "You_Saru", speed = 4,
    face = { at = { 0, 1.1, 0.4 }, radius = 1.6, ears(0.4, { -1.25, 0.1, 0 }, "#A9805C", "#F08C7C") },
  }),
}
