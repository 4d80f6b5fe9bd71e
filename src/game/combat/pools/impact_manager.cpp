#include "game/combat/pools/impact_manager.h"

#include "game/combat/pools/pool_manager.h"

namespace game {

void ImpactManager::Initialize() {
    Service<ImpactManager>().impactHolder = FindOrCreateObject("EffectsParent");
    PoolManager::CreatePool("Effects/", "Ricochet", 15);
    PoolManager::CreatePool("Effects/", "BloodSplatsLQ", 10);
    PoolManager::CreatePool("Effects/", "VehicleCollision", 3);
}

}  // namespace game
