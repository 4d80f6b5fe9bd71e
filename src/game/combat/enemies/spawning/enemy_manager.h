#pragma once

#include "game/city/disaster_level.h"
#include "game/combat/enemy_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine

namespace game {

/// The scene's parents for things that are made during play.
class SpawnParentManager : public SceneSingleton<SpawnParentManager> {
public:
    static void Describe(Fields<SpawnParentManager>& f);

    Ref<Object> Vehicles;
    Ref<Object> Enemies;
    Ref<Object> DiedBodies;
};

/// Brings on each disaster level's enemies, counts the police down to their extinction, and keeps the number
/// of dead bodies within a limit.
class EnemyManager : public SerializedSceneSingleton<EnemyManager> {
public:
    static void Describe(Fields<EnemyManager>& f);

    static Prefab EnemyPrefabFromType(EnemyType enemyType);
    static bool IsPolice(EnemyType enemyType);

    /// One enemy a frame, round the spawn positions.
    void EnemySpawn(DisasterLevel level) { StartRoutine(SpawnLevel(level)); }
    /// All at once.
    void EnemySpawn(const Object& spawnTransform, EnemyType enemyType, int count);

    void DiePoliceCheck(EnemyType enemyType);
    void DieDLCCheck();
    void DieTornadeCheck();
    void EnemyDied(Object& body);

    /// Rises with every enemy that is spawned, and falls with the death of a police one.
    int EnemyCount = 0;

private:
    void Start() override { extinctStartTime = Time::RealNow(); }

    Routine SpawnLevel(DisasterLevel level);
    void SpawnAt(Ref<Object> place, EnemyType enemyType, int count) { EnemySpawn(*place, enemyType, count); }

    std::vector<Ref<Object>> EnemySpawnPositionList;
    Ref<Animator> ExtinctionAnimator;
    Ref<Animator> ExtinctionAnimator_Dolphin;
    Ref<Animator> ExtinctionAnimator_Tornade;
    Ref<UIText> ExtinctTime;
    float extinctStartTime = 0;  // real seconds
    int dolphinCount = 0;
};

}  // namespace game
