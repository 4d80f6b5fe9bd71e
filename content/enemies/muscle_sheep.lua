-- The muscle sheep. From afar it throws sheep, nearer it calls for more of them, and close to it flexes until the air bursts.

local P, enemy, particles = require "lib/palette", require "lib/enemies/enemy", require "lib/particles"
local art, moves = require "models/enemies/muscle_sheep", require "animation/enemies/muscle_sheep"

local SPEED, BLAST = 4.5, 5.5  -- m/s; metres

local function cap(path) return { path, enemy.worn(art.rig, "Head", art.cap) } end
local baton = {
  "root/pelvis/spine_01/spine_02/spine_03/clavicle_r/upperarm_r/lowerarm_r/hand_r/BELMOT_POLICE_BATON/default",
  enemy.worn(art.rig, "RightHand", art.baton), materials = { { color = P.charcoal } }, castShadows = false,
}
local RACKS = { { -2, 4, 0 }, { 0, 5, 0 }, { 2, 4, 0 } }
local deer = OutputBrambokTransform { outputSlot = "Deer" }

return {
  name = "Muscle Sheep", type = "SheepMuscle", rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 45 },
  height = 3.7, radius = 1, mass = 250, speed = SPEED, steadfast = true, idle = moves.idle, gaits = { "walk", "trot" },
  hitBoxes = { { from = { 0, 0.7, 0 }, to = { 0, 2.7, 0 }, radius = 0.7 } },
  attacks = {
    { name = "Explode", clip = moves.explode, window = { 1.5, 1.7 }, hit = { at = { 0, 1, 0 }, radius = BLAST } },
    -- It stands its ground while it throws: whatever shoves it meanwhile, it is back where it stood at the end.
    { name = "Missiles", clip = moves.missiles, window = { 1.9, 2 }, behaviours = { SheepMissileState {} } },
    { name = "Summon", clip = moves.summon, window = { 1.6, 1.7 } },
  },
  states = {
    Chase = { deer, AgentFollow { target = "Deer", speed = SPEED, stoppingDistance = 3 }, DeerDistanceTransition { 4, near = "Choose" },
              TimeTransition { 3, "Size Up", spread = 2 } },
    ["Size Up"] = { DeerDistanceTransition { 40, near = "Choose", far = "Chase" } },
    Choose = { SheepMuscleTransition { Target = "Deer", distance_Missle = 25, distance_Spawn = BLAST,
                                       MissileState = "Missiles", SpawnState = "Summon", ExplosionState = "Explode" } },
  },
  nodes = { cap "root/pelvis/spine_01/spine_02/spine_03/neck_01/Sheep/PoliceCap0", baton },
  extras = {
    SheepMuscle {
      sheepSpawnTransform = ref "Summons", sheepMissile = "prefabs/enemies/sheep_missile",
      SpawnPositions = each(#RACKS, function(i) return ref("Rack" .. i) end),
      Voices = { "sound/enemies/muscle_flex_1", "sound/enemies/muscle_flex_2" }, voice = ref ".",
      explosion = ref "Blast", explosionAudio = ref "Blast",
    },
    AudioSource { spatialBlend = 0.8, minDistance = 15 },
    object "Summons" { at = { 0, 0, 2.5 } },
    each(RACKS, function(at, i) return object("Rack" .. i) { at = at } end),
    object "Blast" {
      at = { 0, 1, 0 }, AudioSource { "sound/enemies/muscle_blast", spatialBlend = 0.8, minDistance = 20 }, PitchRandomizer {},
      particles.puffs { playOnAwake = false, burst = 46, spread = 100, speed = { 14, 24 }, size = { 1, 1.9 }, colors = { P.white, P.yellow, P.pink } },
      object "Ring" { at = { 0, -0.8, 0 }, particles.ring { playOnAwake = false, size = 2.2 * BLAST, lifetime = 0.45, glow = 1 } },
    },
  },
  ragdoll = { girth = 0.45 },
  dead = { nodes = { cap "PoliceCap0", baton } },
}
