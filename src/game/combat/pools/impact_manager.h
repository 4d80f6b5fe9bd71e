#pragma once

#include "game/game.h"

namespace game {

struct ImpactData {
    std::string prefab = "None";
    std::string sound = "None";
};

/// The pools of impact effects, and their playing.
class ImpactManager {
public:
    static void Initialize();
    /// Plays one of a pool's effects where a hit landed, facing away from the surface. It goes back to its
    /// pool once its particles have gone. Nothing happens when the pool has none to give.
    static void PlayImpact(const std::string& pool, Vec3 position, Vec3 normal);

    // The pools.
    static constexpr const char* Ricochet = "Ricochet";          // a shot that hurts nothing
    static constexpr const char* BloodSplats = "BloodSplatsLQ";  // a shot that hurts a body
    static constexpr const char* VehicleCollision = "VehicleCollision";

    int impactCounter = 0;
    Ref<Object> impactHolder;
};

}  // namespace game
