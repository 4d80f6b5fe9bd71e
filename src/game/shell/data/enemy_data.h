#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "game/city/disaster_level.h"
#include "game/combat/effect_type.h"
#include "game/combat/enemy_type.h"
#include "game/game.h"
#include "game/shell/data/enum_table.h"

namespace game {

struct EnemyAttack {
    static void Describe(Fields<EnemyAttack>& f);

    std::string AttackName;
    int Damage = 0;
    float DamageInterval = 0;  // seconds
    bool activateRagdoll = false;
    EffectType effectType = EffectType::Foot;
};

struct Enemy {
    static void Describe(Fields<Enemy>& f);

    EnemyType enemyType = EnemyType::Other;
    /// By the attack number that each of the enemy's hit colliders and guns carries.
    std::vector<EnemyAttack> EnemyAttackList;
    Prefab EnemyPrefab;
    /// Divides the damage taken, and feeds the thrill on death.
    float Durability = 1;
    bool IsPolice = false;
    std::vector<Asset<AudioClip>> Voices_Damaged;
    std::vector<Asset<AudioClip>> Voices_Dead;
    Prefab DeadRagdoll;
};

struct EnemySpawnCount {
    static void Describe(Fields<EnemySpawnCount>& f);

    EnemyType enemyType = EnemyType::Other;
    int Count = 0;
};

/// What one disaster level brings.
struct EnemySpawn {
    static void Describe(Fields<EnemySpawn>& f);

    /// The first matching row's count, or 0.
    int EnemySpawnCount(EnemyType enemyType) const;

    DisasterLevel disasterLevel = DisasterLevel::E;
    std::vector<game::EnemySpawnCount> EnemySpawnCountList;
    /// The thrill at which this level is left.
    float NecessaryThrill = 0;
    /// Where the present era's clock jumps to.
    int Hour = 14;
};

using EnemySpawnTable = EnumTable<DisasterLevel, EnemySpawn, &EnemySpawn::disasterLevel>;

struct EnemyDataScriptable {
    static void Describe(Fields<EnemyDataScriptable>& f);

    EnumTable<EnemyType, Enemy, &Enemy::enemyType> EnemyList;
    EnemySpawnTable EnemySpawnList;
    EnemySpawnTable EnemySpawnList_Future;
};

/// One channel of the enemy with a television for a head.
struct TVManAsset {
    static void Describe(Fields<TVManAsset>& f);

    std::string TName;
    SharedMaterial TMaterial;
    Asset<AudioClip> TVoice;
};

struct TVManData {
    static void Describe(Fields<TVManData>& f);

    float TVChangeInterval = 3;  // seconds
    float TVNoiseTime = 0.5f;    // seconds
    SharedMaterial TVNoiseMaterial;
    std::vector<TVManAsset> TVManAssets;
};

}  // namespace game
