#pragma once

#include "game/game.h"

namespace game {

struct ImpactData {
    std::string prefab = "None";
    std::string sound = "None";
};

/// Fills the pools of impact effects.
class ImpactManager {
public:
    static void Initialize();

    int impactCounter = 0;
    Ref<Object> impactHolder;
};

}  // namespace game
