-- Enemies by EnemyType, and what each DisasterLevel brings in the present and in the future.

local function sounds(names) return each(names or {}, function(name) return "sound/enemies/" .. name end) end

-- `file` names its prefab in prefabs/enemies and, with `leavesBody`, its dead body in prefabs/enemies/bodies.
local function row(file, o)
  return {
    EnemyPrefab = "prefabs/enemies/" .. file, DeadRagdoll = o.leavesBody and "prefabs/enemies/bodies/" .. file or nil,
    Durability = o.durability, IsPolice = o.police, EnemyAttackList = o.attacks,
    Voices_Damaged = sounds(o.hurt), Voices_Dead = sounds(o.dead),
  }
end

local function attack(name, damage, more)
  return with({ AttackName = name, Damage = damage, DamageInterval = 0.5, effectType = "EnemyAttack" }, more)
end

-- In space a heart is 30 HP, and the voices are a civilian's.
local function you(file, durability, blow, damage)
  return row("you/" .. file, { durability = durability, leavesBody = true, attacks = { attack(blow, damage, { DamageInterval = 1 }) } })
end

-- Every level lists every kind, even with none of it, so that the count editor can change that.
local function brings(kinds, counts)
  return each(kinds, function(kind, index) return { kind, counts[index] or 0 } end)
end

local POLICE = { "Sheep", "Car_Panda", "Rabbit", "SheepMuscle" }
local FUTURE_POLICE = { "Sheep", "Car_Panda_2", "Rabbit_2", "Koala_Big_Future_Mini" }
local KNOCKS_DOWN = { activateRagdoll = true }

return {
  EnemyList = {
    Sheep = row("sheep", {
      durability = 0.7, police = true, leavesBody = true, attacks = { attack("Whack", 4, { DamageInterval = 0.9 }) },
      hurt = { "sheep_hurt_1", "sheep_hurt_2" }, dead = { "sheep_dead_1", "sheep_dead_2" },
    }),
    CivilMale = row("civilian_male", { hurt = { "man_hurt_1", "man_hurt_2" }, dead = { "man_dead_1", "man_dead_2" } }),
    CivilFemale = row("civilian_female", { hurt = { "woman_hurt_1", "woman_hurt_2" }, dead = { "woman_dead_1", "woman_dead_2" } }),
    Car_Panda = row("panda", {
      durability = 1.5, police = true, leavesBody = true, attacks = { attack("Ram", 10, KNOCKS_DOWN) },
      hurt = { "panda_hurt" }, dead = { "panda_dead" },
    }),
    Rabbit = row("rabbit", {
      durability = 0.7, police = true, leavesBody = true, attacks = { attack("Snipe", 3, { effectType = "Ricochet_Rabbit" }) },
      hurt = { "rabbit_hurt" }, dead = { "rabbit_dead" },
    }),
    SheepMuscle = row("muscle_sheep", {
      durability = 6, police = true, leavesBody = true,
      attacks = { attack("Explode", 20, KNOCKS_DOWN), attack("Missile", 8, { effectType = "Explosion_S" }) },
      hurt = { "muscle_hurt" }, dead = { "muscle_dead" },
    }),
    Koala_Big = row("koala", {
      durability = 14, leavesBody = true, attacks = { attack("Glare", 5) }, hurt = { "koala_hurt" }, dead = { "koala_dead" },
    }),
    TVMAN = row("tv_man", { durability = 2, attacks = { attack("Bow", 8) }, dead = { "tv_dead" } }),
    Cow_Big = row("cow", {
      durability = 8, leavesBody = true, attacks = { attack("Stomp", 22, KNOCKS_DOWN) }, hurt = { "cow_hurt" }, dead = { "cow_dead" },
    }),
    Elephant = row("elephant", {
      durability = 5, leavesBody = true, attacks = { attack("Hose", 4) }, hurt = { "elephant_hurt" }, dead = { "elephant_dead" },
    }),
    Dunkleosteus = row("dunkleosteus", { attacks = { attack("Bite", 25, KNOCKS_DOWN) } }),
    Horse = row("horse", { durability = 2, attacks = { attack("Box", 10) }, hurt = { "horse_hurt" }, dead = { "horse_dead" } }),
    Zebra = row("zebra", {
      durability = 2, attacks = { attack("Spin", 8, KNOCKS_DOWN) }, hurt = { "zebra_hurt" }, dead = { "zebra_dead" },
    }),
    Other = row("monkey", { durability = 0.7, leavesBody = true, hurt = { "monkey_hurt" }, dead = { "monkey_dead" } }),
    BigSaru = row("big_monkey", {
      durability = 10, leavesBody = true, attacks = { attack("Slam", 22, { DamageInterval = 1.5, activateRagdoll = true }) },
      dead = { "monkey_roar" },
    }),
    BossDog = row("boss_dog", {
      durability = 1, police = true, hurt = { "dog_growl" }, dead = { "dog_howl" },
      attacks = { attack("Punch", 24, KNOCKS_DOWN), attack("Clap", 30, KNOCKS_DOWN), attack("Stomp", 24, KNOCKS_DOWN), attack("Spin", 12, KNOCKS_DOWN) },
    }),

    You_Sheep = you("sheep", 0.55, "Whack", 2),
    You_Bear = you("bear", 2, "Ram", 5),
    You_Walker = you("walker", 5, "Stamp", 6),
    You_Sheep_Muscle = you("muscle_sheep", 7, "Explode", 8),
    You_Koala = you("koala", 14, "Laser", 4),
    You_Saru = you("monkey", 14, "Slam", 8),
    You_Deer_Future = with(you("deer", 7, "Shot", 1), { EnemyAttackList = {
      attack("Shot", 1, { effectType = "Ricochet_Rabbit" }), attack("Butt", 4), attack("Blade", 6), attack("Charge", 6),
    } }),
    You_Dog = you("dog", 32, "Pounce", 10),

    DLC_Penguin = row("penguin", {
      durability = 0.5, leavesBody = true, attacks = { attack("Dive", 4) }, hurt = { "penguin_honk" }, dead = { "penguin_honk" },
    }),
    DLC_Shark = row("shark", {
      durability = 0.7, leavesBody = true, dead = { "muscle_dead" },
      attacks = { attack("Bite", 5, { effectType = "SharkEat", DamageInterval = 1 }), attack("Tornado", 10, KNOCKS_DOWN) },
    }),
    DLC_Dolphin = row("dolphin", {
      durability = 9, leavesBody = true, attacks = { attack("Spit", 6, { effectType = "DolphinFire" }) }, dead = { "dolphin_dead" },
    }),

    Car_Panda_2 = row("panda_robot", {
      durability = 3, police = true, leavesBody = true, attacks = { attack("Charge", 14, KNOCKS_DOWN) },
      hurt = { "robot_hurt" }, dead = { "robot_dead" },
    }),
    Rabbit_2 = row("hippo_rider", {
      durability = 2.5, police = true, leavesBody = true, attacks = { attack("Snipe", 4, { effectType = "Ricochet_Rabbit" }) },
      hurt = { "hippo_hurt" }, dead = { "hippo_dead" },
    }),
    Koala_Big_Future_Mini = row("holo_koala_mini", {
      durability = 4, police = true, leavesBody = true, attacks = { attack("Glare", 3) }, hurt = { "holo_hurt" }, dead = { "holo_dead" },
    }),
    Koala_Big_Future = row("holo_koala", {
      durability = 20, leavesBody = true, attacks = { attack("Glare", 6) }, hurt = { "holo_hurt" }, dead = { "holo_dead" },
    }),
    Cow_Big_Future = row("chrome_cow", {
      durability = 11, leavesBody = true, attacks = { attack("Stomp", 26, KNOCKS_DOWN) }, hurt = { "cow_hurt" }, dead = { "cow_dead" },
    }),
    Horse_Big = row("big_horse", {
      durability = 10, leavesBody = true, attacks = { attack("Box", 20, KNOCKS_DOWN) }, hurt = { "horse_hurt" }, dead = { "horse_dead" },
    }),
    Deer_Future = row("tenth_deer", {
      durability = 55, hurt = { "robot_hurt" },
      attacks = { attack("Shot", 2, { DamageInterval = 0.1, effectType = "Ricochet_Rabbit" }), attack("Butt", 9), attack("Blade", 12), attack("Charge", 14, KNOCKS_DOWN) },
    }),
    Eel = row("eel", {
      durability = 2, leavesBody = true, attacks = { attack("Shock", 12, KNOCKS_DOWN) }, hurt = { "eel_hurt" }, dead = { "eel_dead" },
    }),
  },
  -- Paced for antlers alone and some sightseeing: D after about a minute, and A within a quarter of an hour.
  EnemySpawnList = {
    E = { NecessaryThrill = 18, Hour = 8 },
    D = { NecessaryThrill = 70, Hour = 10, EnemySpawnCountList = brings(POLICE, { 16 }) },
    C = { NecessaryThrill = 180, Hour = 13, EnemySpawnCountList = brings(POLICE, { 24, 6 }) },
    B = { NecessaryThrill = 335, Hour = 17, EnemySpawnCountList = brings(POLICE, { 32, 8, 8 }) },
    A = { NecessaryThrill = 670, Hour = 22, EnemySpawnCountList = brings(POLICE, { 40, 8, 8, 3 }) },
    S = { NecessaryThrill = 1340, Hour = 23 },  -- past the top of every scene, so never reached
  },
  EnemySpawnList_Future = {
    E = { NecessaryThrill = 20 },
    D = { NecessaryThrill = 100, EnemySpawnCountList = brings(FUTURE_POLICE, { 18 }) },
    C = { NecessaryThrill = 240, EnemySpawnCountList = brings(FUTURE_POLICE, { 18, 5 }) },
    B = { NecessaryThrill = 460, EnemySpawnCountList = brings(FUTURE_POLICE, { 22, 6, 5 }) },
    A = { NecessaryThrill = 900, EnemySpawnCountList = brings(FUTURE_POLICE, { 30, 8, 6, 3 }) },
    S = { NecessaryThrill = 1800 },  -- as above
  },
}
