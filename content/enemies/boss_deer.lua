-- The Tenth and the Eleventh Deer. They shoot from afar and fence close by. While walking they flip away from any
-- fist, blade or bullet, but they never see a head-butt coming, and cannot dodge in the middle of a move of their own.
local P, brain = require "lib/palette", require "lib/enemies/brain"
local rig, clips, moves = require "models/creature/human_rig", require "animation/enemies/boss_deer", require "animation/creature/human/moves"
local firearms, swords = require "models/weapons/firearms", require "models/combat/swords"

local REACH, SCALE = 4.6, 1.35
local SHOT, BUTT, BLADE, CHARGE = 0, 1, 2, 3  -- in the enemy table's row

local function switched(path, on) return ActivateOtherGameObject { Target = ref(path), BeginActive = on, EndActive = not on } end
local function busy() return BossDeerAttackFlag { bossDeer = ref "." } end

local function attacks(o)
  local function shooting(name, clip)
    return { name = name, clip = clip, aim = 0.75, window = { 0.75, 2 }, rest = 0.4, voice = "sound/effects/lock_on", during = { AgentLookAtDeer { angularSpeed = 240 } } }
  end
  local function fencing(attack) return with(attack, { index = BLADE, drawn = true, voice = o.draws, sound = o.swings }) end
  local antlers = { at = { 0, 0.8, 1 }, radius = 0.75 }
  return {
    shooting("Volley", clips.volley), shooting("Barrage", clips.barrage),
    { name = "Butt", index = BUTT, clip = clips.butt, window = { 0.74, 0.98 }, lunge = 2.2, rest = 0.5, voice = "sound/enemies/cow_hurt", hit = antlers },
    { name = "Charge", index = CHARGE, clip = clips.charge, aim = 0.92, window = { 0.95, 1.72 }, lunge = 15, voice = "sound/effects/bear_roar", hit = antlers },
    fencing { name = "Slash", clip = clips.slash("Sound" .. o.blade), aim = 0.6, window = { 0.82, 1 }, lunge = 1.2, rest = 0.6,
              hit = { at = { 0, 0.8, 1.3 }, radius = 1.1, limb = "RIGHT_HAND" } },
    fencing { name = "Whirl", clip = clips.whirl("Sound" .. o.blade), window = { 1.05, 1.7 }, lunge = 2.5, rest = 1,
              hit = { at = { 0, 0.8, 0 }, radius = 2, limb = "LEFT_HAND" } },
  }
end

local function mind(design)
  local function walking(speed, patience, close, far)
    return {
      OutputBrambokTransform { outputSlot = "Deer" }, AgentFollow { target = "Deer", speed = speed, stoppingDistance = 3 },
      DeerDistanceTransition { REACH, near = close }, TimeTransition { patience, far, spread = 1 },
    }
  end
  local function in_turn(...) return { OrderTransition { { ... } } } end
  local graph = brain.hunter(with(design, { start = "Appear", states = {
    Appear = { busy(), AgentAnimatorSetTrigger { "Taunt" }, AgentLookAtDeer { angularSpeed = 200 }, TimeTransition { 1.8, "Chase" } },
    Chase = { BossDeerWalkTransition { FirstState = "Stalk", SecondState = "Hunt" } },
    Stalk = walking(2.7, 1.6, "Fence", "Shoot"), Fence = in_turn("Slash", "Butt", "Dodge"), Shoot = in_turn("Volley", "Volley", "Charge"),
    Hunt = walking(5, 1.4, "Fence Hard", "Shoot Hard"),
    ["Fence Hard"] = in_turn("Slash", "Whirl", "Dodge", "Butt"), ["Shoot Hard"] = in_turn("Barrage", "Charge", "Volley"),
    Dodge = {
      busy(), switched("HitBox", false), AgentAnimatorSetTrigger { "Backflip" }, PlaySoundState { audioClip = "sound/enemies/swish" },
      AgentLookAtDeer { angularSpeed = 720 }, AgentApproach { speed = -12 }, TimeTransition { 0.6, "Shoot" },
    },
    -- It waits a moment, since the first deer may be stood up again at once.
    Die = { busy(), TimeTransition { 0.05, "Collapse" } },
    Collapse = { busy(), AgentAnimatorSetTrigger { "Collapse" }, PlaySoundState { audioClip = "sound/effects/armour_break" }, TimeTransition { 1, "Kneel" } },
    Kneel = { busy(), switched("//Sheathed", false), switched("//Smoke", true), AgentAnimatorSetBool { "Kneel" } },
  } }))
  graph.states.Choose = nil
  for _, attack in ipairs(design.attacks) do
    for _, name in ipairs { attack.name, attack.name .. " Blow", attack.name .. " Rest" } do
      local drawn = attack.drawn and { switched("//Sword", true), switched("//Sheathed", false), switched("//RightGun", false) }
      graph.states[name] = with(with(graph.states[name], { busy() }), drawn or {})
    end
  end
  return graph
end

local function arms(o)
  local function hand(side, more)
    return override("//" .. side .. "Hand") {
      object(side .. "Gun") { at = { 0, -0.1, 0.12 }, rotation = { 90, 0, 0 }, Model { { o.gun.shape } } },
      object(side .. "Muzzle") { at = { 0, -0.1 - o.gun.muzzle, 0.12 }, rotation = { 90, 0, 0 } }, more,
    }
  end
  local streak = TrailRenderer { time = 0.2, width = 0.7, endWidth = 0, glow = 1, color = P.alpha(o.neon, 0.8), endColor = P.alpha(o.neon, 0) }
  return {
    hand("Left", false),
    hand("Right", object "Sword" { active = false, at = { 0, -0.08, 0 }, Model { o.sword }, object "Streak" { at = { 0, 0.05, 1.4 }, streak } }),
    override "//Chest" {
      object "Sheathed" { at = { 0.35, 0.5, -0.3 }, rotation = { 62, -90, 0 }, scale = 0.85, Model { o.sword } },
      object "Smoke" { active = false, require("lib/particles").streaks { looping = true, burst = 0, rate = 14, colorOverLife = { P.white, o.neon } } },
    },
  }
end

local function gun(o, side)
  local muzzle = ref("../Body//" .. side .. "Muzzle")
  return object(side .. " Trigger") { EnemyGunWithoutHit {
    gunType = o.gunType, attackIndex = SHOT, enemyController = ref "..", bullet_s = muzzle, FireFXParent = { muzzle }, isRapid = o.isDeer2, rapidCount = 2,
  } }
end

local function boss(o)
  local design = {
    name = o.name, type = "Deer_Future", rig = rig, model = require "models/creature/future_deer" { neon = o.neon }, scale = SCALE,
    height = 2.35, radius = 0.9, mass = 400, speed = 5, range = REACH, steadfast = true, fields = { isBoss = o.isDeer2 },
    idle = moves.idle, attacks = attacks(o), onBones = arms(o),
    hitBoxes = { { from = { 0, 0.55, 0 }, to = { 0, 1.6, 0 }, radius = 0.55 } },
    actions = { Taunt = clips.taunt, Backflip = clips.backflip, Collapse = clips.collapse("Drop" .. o.blade), Kneel = clips.kneel },
    layers = { { name = "Flinch", weight = 1, mask = { "Neck" }, any = { { "Hit", "Hit", toSelf = true, duration = 0.03 } },
                 states = { { "Unhurt" }, { "Hit", clips.flinch, transitions = { { "Unhurt", exitTime = 0.9, duration = 0.1 } } } } } },
    extras = {
      BossDeer { graph = ref ".", gunR = ref "Right Trigger", gunL = ref "Left Trigger", hitChecker = ref "Checker", dropPosition = ref "Drop", isDeer2 = o.isDeer2 },
      gun(o, "Right"), gun(o, "Left"), object "Drop" { at = { 1.6, 0.9, 1.6 } },
      object "Checker" {
        tag = "BossDeerHitChecker", layer = "EnemyHitCollider", Rigidbody { isKinematic = true },
        SphereCollider { radius = 2, center = { 0, 1, 0 }, isTrigger = true }, BossDeerHitChecker { bossDeer = ref ".." },
      },
    },
  }
  return with(design, { graph = mind(design) })
end

return {
  tenth = boss {
    name = "Tenth Deer", neon = P.neonPink, isDeer2 = false, gun = firearms.hand_cannon, gunType = "DesertEagle",
    blade = "Katana", sword = swords.katana, draws = "sound/effects/katana_draw", swings = "sound/effects/sword_swing",
  },
  eleventh = boss {
    name = "Eleventh Deer", neon = P.neonBlue, isDeer2 = true, gun = firearms.assault_rifle, gunType = "AK47",
    blade = "LightSaber", sword = swords.saber, draws = "sound/effects/beam_blade_on", swings = "sound/effects/beam_blade_swing",
  },
}
