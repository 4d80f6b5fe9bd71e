#pragma once

#include "game/combat/enemy_type.h"
#include "game/game.h"

/// Tones down the police look of every enemy as it wakes, and of each dead body as it is made: caps, plates
/// and light bars are hidden, batons become sticks, and patrol cars are repainted. A missing node is logged,
/// and ends the call.
namespace game::ChinaOnlyBadPrefabFix {

void FixGameObject(Ref<Object> e, EnemyType enemyType);
void FixRagdoll(Ref<Object> e, EnemyType enemyType);
void FixDogBossRagdoll(Ref<Object> e);

}  // namespace game::ChinaOnlyBadPrefabFix
