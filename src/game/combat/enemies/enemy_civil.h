#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class EnemyController;

/// The marker by which the creature's look-out ray knows a civilian.
class EnemyCivil : public UpdateFromEx {
public:
    Ref<EnemyController> EnemyControllerScript();

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::EnemyCivil); }
    void Start() override;

    Ref<EnemyController> enemyController;
};

}  // namespace game
