-- The big cow. Her stomp flattens whatever is round her front feet, and flings what is loose.

local particles = require "lib/particles"
local art, moves = require "models/enemies/cow", require "animation/enemies/cow"

local SCALE, SPEED, REACH = 4, 3, 1.5  -- m/s; the stomp's radius, before scaling
local rig, walk = art.rig, art.rig.clips.walk
local HOOVES = { 0, 0.05, 0.7 }

return {
  name = "Big Cow", type = "Cow_Big", scale = SCALE, model = art.body, renderer = { farMesh = art.far, farDistance = 90 },
  rig = with(rig, { speeds = { walk = SPEED } }), move = with(walk, { length = walk.length * SCALE * rig.speeds.walk / SPEED }),
  watches = { { "Neck", 0.3 }, { "Head", 0.55 } },
  height = 1.6, radius = 2.4, mass = 5000, speed = SPEED, turnSpeed = 60, range = 7.5, home = 6, giveUp = 30, steadfast = true, idle = moves.graze,
  hitBoxes = with({ { bone = "Spine", from = { 0, 0.96, -0.5 }, to = { 0, 0.96, 0.7 }, radius = 0.44 } },
    each({ "LeftShin", "RightShin", "LeftForearm", "RightForearm" }, function(bone)
      return { name = bone .. "Box", bone = bone, from = rig.at[bone], to = rig.at[bone] * { 1, 0.2, 1 }, radius = 0.14 }
    end)),
  attacks = {
    { name = "Stomp", clip = moves.stomp, aim = 1.68, window = { 1.7, 1.9 }, turnSpeed = 60, voice = "sound/enemies/cow_hurt",
      sound = "sound/effects/big_impact", hit = { at = HOOVES, radius = REACH }, fling = { forcePower = 160, forceHeight = 1.2, torquePower = 60 },
      during = { GraphParticle { particle = ref "Dust" }, AgentAttack {} } },
  },
  extras = object "Dust" {
    at = HOOVES, particles.puffs { playOnAwake = false, burst = 36, spread = 90, speed = { 4, 7 }, size = { 0.2, 0.45 } },
    object "Ring" { particles.ring { playOnAwake = false, size = 2.2 * REACH, lifetime = 0.5 } },
  },
  ragdoll = { girth = 0.4 },
  dead = { speed = 4 },
}
