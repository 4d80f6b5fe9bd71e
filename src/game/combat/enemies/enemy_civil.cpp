/*
 * Puts a civilian on its own layer, and looks up its controller among the parents on first
 * request, keeping what it finds.
 */
#include "game/combat/enemies/enemy_civil.h"

#include "engine/content/describe.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {

REGISTER_TYPE(EnemyCivil);

void EnemyCivil::Start() {
    constexpr int kCivilLayer = 1;
    Owner().SetLayer(kCivilLayer);
}

Ref<EnemyController> EnemyCivil::EnemyControllerScript() {
    if (!enemyController) enemyController = GetComponentInParent<EnemyController>();
    return enemyController;
}

}  // namespace game
