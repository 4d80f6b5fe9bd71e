-- The hologram koalas, the chrome cow and the big horse.
local N, art = require "lib/city/neon", require "models/future/giants"
local koala, cow, eyes = require "enemies/koala", require "enemies/cow", require "enemies/koala_eyes"
local horse, koala_moves = require("enemies/equines").horse, require "animation/enemies/koala"

local HOLOGRAM = { { color = "#FFFFFFD0", blend = "Alpha", glow = 0.85 } }
local HORSE_SCALE, HORSE_SPEED = 5, 5

-- Each blow makes the projection flicker to another tint, and the next one back again.
local GLITCHES = { HOLOGRAM[1], { color = "#7CFF7AC0", blend = "Alpha", glow = 1 }, { color = "#FF4FA8C0", blend = "Alpha", glow = 1 } }

local function glitching(box)
  local receiver = HitMaterialChanger { Durability = box.Durability, skinnedMeshRenderer = ref "/Body", materials = GLITCHES }
  return with(box, { receiver = receiver })
end

-- In the future the big one drifts after the deer while it glares, to a stand-off.
local function drifting(graph)
  local glare = with(graph.states.Glare, { AgentApproachSaru { speed = 1.5, minDistance = 14 } })
  return with(graph, { states = with(graph.states, { Glare = glare }) })
end

local function hologram(name, type, scale, beam)
  return with(koala, {
    name = name, type = type, scale = scale, model = art.koala.body, hitBoxes = each(koala.hitBoxes, glitching),
    renderer = { farMesh = art.koala.far, farDistance = 12 * scale, materials = HOLOGRAM, castShadows = false },
    extras = eyes(with(beam, { scale = scale, color = N.green })),
  })
end

-- It keeps up with the deer, and glares in short bursts, edging nearer while it does.
local mini = with(hologram("Mini Holo Koala", "Koala_Big_Future_Mini", 2, { shot = "prefabs/enemies/holo_koala_mini_beam", width = 0.4 }), {
  radius = 0.9, mass = 300, speed = 4, turnSpeed = 200, range = 15, fields = {}, graph = false, actions = {}, idle = koala.rig.clips.idle, gaits = { "walk", "run" },
  attacks = {
    { name = "Glare", clip = with(koala_moves.wake, { length = 4 }), aim = 1.2, window = { 1.2, 3.8 }, rest = 1.5, voice = "sound/enemies/holo_hurt",
      during = { AgentLookAtDeer { angularSpeed = 45 }, AgentBeam { KoalaBeams = { ref "//LeftEye", ref "//RightEye" }, audioSource = ref "." },
                 AgentApproachKoala { speed = 1.2 } } },
  },
})

local walk = horse.rig.clips.walk

return {
  koala = with(hologram("Holo Koala", "Koala_Big_Future", 9, { shot = "prefabs/enemies/holo_koala_beam" }), { graph = drifting(koala.graph) }),
  mini = mini,
  cow = with(cow, { name = "Chrome Cow", type = "Cow_Big_Future", model = art.cow.body, renderer = { farMesh = art.cow.far, farDistance = 90 } }),
  horse = with(horse, {
    name = "Big Horse", type = "Horse_Big", scale = HORSE_SCALE, model = art.horse.body, renderer = { farMesh = art.horse.far, farDistance = 110 },
    rig = with(horse.rig, { speeds = { walk = HORSE_SPEED } }), move = with(walk, { length = walk.length * HORSE_SCALE * horse.rig.speeds.walk / HORSE_SPEED }),
    radius = 2.4, mass = 5000, speed = HORSE_SPEED, turnSpeed = 80, range = 8, tumble = false, steadfast = true, dead = { speed = 4 },
    hitBoxes = with(horse.hitBoxes, each({ "LeftShin", "RightShin", "LeftForearm", "RightForearm" }, function(bone)
      return { name = bone .. "Box", bone = bone, from = horse.rig.at[bone], to = horse.rig.at[bone] * { 1, 0.2, 1 }, radius = 0.13 }
    end)),
    attacks = { with(horse.attacks[1], { lunge = 3, turnSpeed = 80, sound = "sound/effects/haymaker", hit = { at = { 0, 0.4, 1 }, radius = 0.7 } }) },
  }),
}
