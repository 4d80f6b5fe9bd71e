/*
 * Sets up the pools of impact effects and plays one at a hit. PoolManager::Initialize has to run
 * first, as CreatePool uses its holder and visualizer.
 */
#include "game/combat/pools/impact_manager.h"

#include "engine/particles/particle_system.h"
#include "game/city/props/destroy_on_particles_done.h"
#include "game/combat/pools/pool_manager.h"

namespace game {

void ImpactManager::Initialize() {
    Service<ImpactManager>().impactHolder = FindOrCreateObject("EffectsParent");
    PoolManager::CreatePool("Effects/", Ricochet, 15);
    PoolManager::CreatePool("Effects/", BloodSplats, 10);
    PoolManager::CreatePool("Effects/", VehicleCollision, 3);
}

void ImpactManager::PlayImpact(const std::string& pool, Vec3 position, Vec3 normal) {
    const Ref<Object> impact = PoolManager::GetObjectFromPool(pool);
    if (!impact) return;
    ImpactManager& self = Service<ImpactManager>();
    ++self.impactCounter;
    impact->SetParent(self.impactHolder);
    // Turns the effect's up axis onto the normal; on level ground, with the normal pointing up,
    // nothing is turned.
    impact->SetPose(position, FromToRotation(kUp, normal));
    // Added on every play, because PoolData::ReturnObject strips it when the effect comes back.
    impact->AddComponent<DestroyOnParticlesDone>().Initialize(pool);
    for (const Ref<ParticleSystem>& system : impact->GetComponentsInChildren<ParticleSystem>())
        system->Play();
}

}  // namespace game
