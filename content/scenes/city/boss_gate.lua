-- The kennel at the top of the main street, the dog that sits before it, and the boss that it becomes.
-- List it after "lib/city/progress".
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"
local plan, poser, rig = require "lib/city/plan", require "lib/rigs/poser", require "models/animals/dog_rig"

local lot = plan.lots.bossGate
local PLACE = { at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 } }

local kennel = {
  at = { 0, 0, -11 },
  S.extrude { { -9, 0 }, { -9, 10 }, { 0, 16.5 }, { 9, 10 }, { 9, 0 }, depth = 10, color = P.cream },
  { mirror = true, S.box { { 13, 0.8, 12 }, at = { -5, 13.3, 0 }, rotation = { 0, 0, 36 }, color = P.red } },
  S.box { { 8, 6, 0.3 }, base = { 0, 0, 5 }, color = P.charcoal }, S.cylinder { 4, 0.3, at = { 0, 6, 5 }, axis = "z", color = P.charcoal, segments = 16 },
  zone.sign("CHIEF", { 0, 11.8, 5.2 }, P.navy, 1.1),
  S.lathe { { 2.6, 0 }, { 2, 1.3 }, { 1.7, 1.3, P.brown }, { 0, 1 }, at = { 11, 0, 9 }, color = P.blue, segments = 14 },
}

local function sitting(wag)
  return { move = { 0, -0.62, 0.1 }, Pelvis = { -36, 0, 0 }, Head = { 34, 0, wag / 5 }, Tail = { 0, 0, wag }, LeftFoot = { 0, 0, 0.45 }, RightFoot = { 0, 0, 0.45 } }
end
local sit = poser.keyed(rig, { length = 1.2, loop = true, { 0, sitting(-25) }, { 0.5, sitting(25) }, { 1, sitting(-25) } })

local FIST = { color = P.orange, S.limb { { 0, 0, 0 }, { 0, 0, 0.45 }, radius = 0.06, tip = 0.04 }, S.sphere { 0.08, at = { 0, 0, 0.5 }, color = P.red } }
local ARMS = each(6, function(i) return "Arm " .. i end)

local doorman = object "Doorman" {
  at = { -9, 0, 9 }, scale = 2, Model { "models/animals/dog", drawDistance = 70 },
  DogArm { Wan = ref ".", Arms = each(ARMS, function(name) return ref(name) end), interval = 0.4 },
  AudioSource { "sound/enemies/dog_yap", spatialBlend = 1, minDistance = 3, maxDistance = 22, rolloffMode = "Linear" },
  each(ARMS, function(name, i)
    return object(name) { at = { i % 2 == 0 and 0.12 or -0.12, 0.45, 0.2 }, rotation = { 12 * i - 50, i % 2 == 0 and 14 or -14, 0 }, Model { FIST, drawDistance = 70 } }
  end),
}

return {
  with(object "Kennel" {
    Model { kennel }, BoxCollider { size = { 18, 14, 10 }, center = { 0, 7, -11 } }, doorman,
    object "Dog Sit" { at = { 0, 0, -1 }, scale = 9, Model { "models/animals/dog" }, Animator { { layers = { { states = { { "Sit", sit } } } } } } },
    with(zone.ring("BossDog", { 0, 0, 11 }, P.red, 4), { BossDogGate { Dog_Sit = ref "../Dog Sit" } }),
  }, PLACE),
  prefab "prefabs/enemies/boss_dog"(with(PLACE, { active = false })),
  override "Progress" { CityTimelineManager { bossDogGate = ref "/Kennel/Zone" } },
}
