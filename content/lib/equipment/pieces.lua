-- The object of each DEquipType on the creature. `head` and `back` list them by mount; those of the rack and
-- the stack are placed by an `EquipPile`, and the rest have places of their own.
local P, particles = require "lib/palette", require "lib/particles"
local catalogue, gear = require "lib/equipment/catalogue", require "models/weapons/gear"
local ammunition = require "models/weapons/ammunition"

local AIM = ref "/Camera Rig/Pivot/Aim/Far"
local ROCKET_TUBES = 8  -- as many as the HUD has marks
local SIDES = { "Right", "Left" }

local function piece(type, body) return object(type)(with(body, { active = false })) end
local function solid(shape) return Model { shape, drawDistance = 80 } end

local function sound(name, clip, o)
  return object(name) { AudioSource(with({ clip = "sound/" .. clip }, o)) }
end

local function flame(name, at, direction, o)
  return object(name) { at = at, particles.puffs(with({
    playOnAwake = false, direction = direction, spread = 7, radius = 0.03, speed = { 7, 10 }, drag = 3, gravity = 0, lifetime = { 0.2, 0.45 },
    size = { 0.2, 0.34 }, materials = { "materials/unlit" }, colors = { P.white }, colorOverLife = { P.white, P.yellow, P.fire, P.grey, P.stone },
  }, o)) }
end

local function hurts(attack, shape, o)
  return { Rigidbody { isKinematic = true }, shape, DHitColliderSpecial(with({ dAttackType = attack }, o)) }
end

local function lightning(side)
  local function line(width, color) return LineRenderer { width = width, color = color, glow = 1, additive = 0.4, drawDistance = 200 } end
  return object(side .. " Bolt") {
    LightningBolt { source = ref("../../" .. side .. "/Muzzle"), target = ref "../../Strike" },
    line(0.3, P.neonBlue), object "Core" { line(0.1, P.white) },
  }
end

-- What some guns have besides: more `fields` and more `children`.
local EXTRAS = {
  FT01 = {
    fields = { lightning = ref "Arc", lightningEnd = ref "Strike", EndOriginalPosition = AIM },
    children = {
      object "Arc" {
        active = false, AudioSource { clip = "sound/guns/lightning_loop", loop = true, playOnAwake = true },
        each(SIDES, lightning),
      },
      object "Strike" {
        active = false, layer = "Sensor", hurts("FT01", SphereCollider { radius = 1.5, isTrigger = true }),
        particles.streaks { looping = true, burst = 0, rate = 60, spread = 180, colorOverLife = { P.white, P.neonBlue } },
      },
    },
  },
  SG01 = { fields = { random = 0.9 } },
  EG01 = { fields = { spineEG = ref "//Power Pack" } },
  DLC_Sushi = { fields = { sushiBody = ref "//Sushi Saddle" } },
  DLC_GatlingGun = {
    fields = { gunSound = ref "Roar", volume = 0.8 },
    children = sound("Roar", "guns/gatling_loop", { loop = true, playOnAwake = true, volume = 0 }),
  },
}

local function pair(row)
  local model, extras = row.gun, EXTRAS[row.type] or {}
  local function on_both(name) return each(SIDES, function(side) return ref(side .. "/" .. name) end) end
  local fields = { gunType = row.gunType or row.type, DAttackType = row.attack or row.type, FireFXParent = on_both "Muzzle", ShellFXParent = on_both "Port" }
  if row.spins then fields = with(fields, { Barrel_R = ref "Right/Barrels", Barrel_L = ref "Left/Barrels", rotate = { 0, 0, 25 } }) end
  return piece(row.type, {
    (row.class or DEquip_Gun)(with(fields, extras.fields)),
    each(SIDES, function(side)
      return object(side) {
        solid(model.shape), object "Muzzle" { at = { 0, 0, model.muzzle } }, object "Port" { at = { 0, 0.06, 0.05 } },
        model.barrels and object "Barrels" { solid(model.barrels) } or false,
      }
    end),
    extras.children or false,
  })
end

local function koala(type, color, model)
  return piece(type, {
    DEquip_KoalaBeam { stateGraph = ref "." }, solid(model),
    StateGraph { { start = "Idle", states = { Idle = {}, ["Beam Start"] = { AgentBeamEquip { { ref "Eyes" }, audioSource = ref "Hum" } } } } },
    sound("Hum", "guns/lightning_loop", { loop = true, pitch = 0.55 }),
    object "Eyes" {
      at = { 0, 0.45, 0.2 }, View { Target = AIM }, BeamParam { BeamColor = color, Scale = 0.55 },
      KoalaBeam { isLookDeer = false, Wave = prefab "prefabs/effects/beam_wave" { scale = 0.3 },
        Shot2 = prefab "prefabs/effects/beam_shot" {
          override "Body" { layer = "Sensor", BoxCollider { size = { 3, 3, 1 } }, DHitColliderSpecial { dAttackType = type } },
        } },
    },
  })
end

local chain_saw = piece("DLC_Chainsaw", {
  at = { 0, 0.02, 0.12 },
  DEquip_ChainSaw { chainSaw_Controller = ref "." },
  ChainSaw_Controller {
    dHitColliderSpecial = ref "Blade", clip_start = "sound/guns/saw_start", clip_idle = "sound/guns/saw_idle",
    clip_cut = "sound/guns/saw_cut", clip_end = "sound/guns/saw_end",
  },
  object "Mesh" { solid(gear.saw), object "chain" {
    solid(gear.saw_chain), TweenAnimation { to = { 0, 0, 0.08 }, duration = 0.09, ease = "Linear", loops = -1 },
  } },
  object "Blade" {
    active = false, at = { 0, -0.4, 1 }, layer = "Sensor",
    hurts("DLC_ChainSaw", SphereCollider { radius = 1.3, isTrigger = true }, { OnHit = call("..", "ChainSaw_Controller.Start_Cutting") }),
  },
  object "FX" {
    object "Spark_Particle" { at = { 0, 0.1, 0.9 }, particles.streaks { playOnAwake = false, looping = true, burst = 0, rate = 90 } },
    object "Smoke_Particle" { at = { 0, 0.2, -0.1 }, particles.puffs { playOnAwake = false, looping = true, burst = 0, rate = 14,
      size = { 0.1, 0.2 }, speed = { 1, 2 }, radius = 0.03, colors = { P.grey, P.slate } } },
    object "Audio" { AudioSource {} },
  },
})

local rocket_pods = piece("RocketPods", {
  at = { 0, 0.02, 0.3 }, solid(gear.rocket_pods),
  DEquip_RocketPods {
    gunType = "Rocketpods", DAttackType = "Rocketpods", FireFXParent = { ref "Tube1", ref "Tube2" },
    Missiles = each(ROCKET_TUBES, function(i) return ref("Tube" .. i) end),
  },
  each(ROCKET_TUBES, function(i)
    local side = i % 2 == 0 and -1 or 1
    return object("Tube" .. i) {
      at = { 0.5 * side, 0.3, 0.3 }, HomingMissile { speed = 0.6, maxSpeed = 40, homingDelay = 6 },
      ParticleSystem { playOnAwake = false, mesh = ammunition.rocket, facing = "Velocity", direction = { 0.45 * side, 0.8, 1 }, spread = 16,
        speed = 16, size = 1.2, lifetime = 4 },
    }
  end),
})

local flight_unit = piece("FlightUnit", {
  at = { 0, -0.02, -0.05 }, solid(gear.flight_unit),
  DEquip_FlightUnit { force_Deer = 1.05, force_Human = 0.95, jet = ref "Jet", sfx_in_boost = ref "Burn", sfx_end_boost = ref "Sigh" },
  sound("Burn", "guns/jet_loop", { loop = true }), sound("Sigh", "guns/jet_end"),
  with(flame("Jet", { 0.36, -0.08, -0.36 }, { 0, -0.8, -1 }, { looping = true, burst = 0, rate = 55 }),
    { flame("Other Jet", { -0.72, 0, 0 }, { 0, -0.8, -1 }, { looping = true, burst = 0, rate = 55 }) }),
})

local leg_jets = piece("LA", {
  at = { 0, -0.2, -0.46 }, solid(gear.leg_jets),
  DEquip_LA { Jet_R = ref "Right Jet", Jet_L = ref "Left Jet", sfx_exp_boost = ref "Blast" }, sound("Blast", "guns/rocket"),
  flame("Right Jet", { 0.32, -0.11, -0.24 }, { 0, -1, -0.8 }, { burst = 6, rate = 60, duration = 0.5 }),
  flame("Left Jet", { -0.32, -0.11, -0.24 }, { 0, -1, -0.8 }, { burst = 6, rate = 60, duration = 0.5 }),
})

local firecrackers = piece("ChinaHip", {
  at = { 0, -0.1, -0.36 }, solid(gear.firecrackers),
  DEquip_Gun { gunType = "Grenade", DAttackType = "Grenade", FireFXParent = { ref "Right Fuse", ref "Left Fuse" } },
  object "Right Fuse" { at = { 0.36, 0.4, 0 } }, object "Left Fuse" { at = { -0.36, 0.4, 0 } },
})

local jukebox = piece("Juke", {
  DEquip_Juke { juke = ref "Box", jPosi_Normal = ref "On All Fours", jPosi_Human = ref "Upright" },
  object "On All Fours" {}, object "Upright" { at = { 0, 0.16, -0.2 }, rotation = { 90, 0, 0 } },
  object "Box" { object "Beat" {
    solid(gear.jukebox), TweenAnimation { kind = "Scale", to = { 1.1, 0.9, 1.1 }, duration = 0.23, loops = -1, loopType = "Yoyo" },
  } },
})

local halo = piece("NoDamage", {
  at = { 0, 0, -0.08 }, DEquip_NoDamage {},
  object "Halo" { solid(gear.halo), TweenAnimation { to = { 0, 0.06, 0 }, ease = "InOutSine", loops = -1, loopType = "Yoyo" } },
})

local barbell = piece("MaxPower", {
  DEquip_MaxPower {}, solid(gear.barbell),
  particles.streaks { looping = true, burst = 0, rate = 25, radius = 0.4, spread = 10, speed = { 1, 2 }, gravity = 0 },
})

return {
  rack = each(catalogue, function(row) return row.gun and pair(row) or nil end),
  head = { chain_saw, halo },
  stack = {
    jukebox, barbell, koala("DLC_KoalaBeam", P.red, gear.koala(P.grey, P.white)),
    koala("DLC_KoalaBeam_Holo", P.neonBlue, gear.koala(P.neonBlue, P.white, 0.8)),
    piece("Power Pack", { solid(gear.power_pack) }), piece("Sushi Saddle", { solid(gear.sushi_saddle) }),
  },
  back = { rocket_pods, flight_unit, leg_jets, firecrackers },
}
