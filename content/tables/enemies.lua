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

-- Every level lists every kind, even with none of it, so that the count editor can change that.
local function brings(kinds, counts)
  return each(kinds, function(kind, index) return { kind, counts[index] or 0 } end)
end

local POLICE = { "Sheep" }

return {
  EnemyList = {
    Sheep = row("sheep", {
      durability = 0.7, police = true, leavesBody = true, attacks = { attack("Whack", 4, { DamageInterval = 0.9 }) },
      hurt = { "sheep_hurt_1", "sheep_hurt_2" }, dead = { "sheep_dead_1", "sheep_dead_2" },
    }),
    CivilMale = row("civilian_male", {}),
    CivilFemale = row("civilian_female", {}),
  },
  EnemySpawnList = {
    E = { NecessaryThrill = 15, Hour = 8 },
    D = { NecessaryThrill = 80, Hour = 10, EnemySpawnCountList = brings(POLICE, { 12 }) },
    C = { NecessaryThrill = 200, Hour = 13, EnemySpawnCountList = brings(POLICE, { 16, 6 }) },
    B = { NecessaryThrill = 400, Hour = 17, EnemySpawnCountList = brings(POLICE, { 20, 6, 6 }) },
    A = { NecessaryThrill = 800, Hour = 22, EnemySpawnCountList = brings(POLICE, { 30, 8, 6, 2 }) },
  },
  EnemySpawnList_Future = {},
}
