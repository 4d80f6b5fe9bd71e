#pragma once

#include "game/creature/brambok_manager.h"

namespace game {

/// What enemies go for. Empty in a scene without the creature.
inline Ref<Object> CreatureHitBox() {
    const Ref<BrambokManager> creature = BrambokManager::Instance();
    return creature ? creature->HitBox() : nullptr;
}

}  // namespace game
