/*
 * Finds pools by name and forwards borrowing and returning to them. Initialize must come before
 * CreatePool, since it makes the holder and the visualizer that each new pool is attached to.
 * Lookups go through Find, so a pool whose holder has gone counts as missing: borrowing then gives
 * nothing, and returning destroys the object.
 */
#include "game/combat/pools/pool_manager.h"

#include <utility>

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(PoolVisualizer);

void PoolVisualizer::Describe(Fields<PoolVisualizer>& f) {
    f.Watch("inUse", [](PoolVisualizer& self) {
        int count = 0;
        // Pools are only ever appended to this list, so one that was replaced under its name is
        // still counted.
        for (const auto& pool : self.allPoolData) count += static_cast<int>(pool->inUseObjects.size());
        return count;
    });
}

Object& FindOrCreateObject(const std::string& name) {
    const Ref<Object> found = FindObject(name);
    return found ? *found : Object::Create(name);
}

void PoolManager::Initialize() {
    PoolManager& self = Service<PoolManager>();
    self.poolHolder = FindOrCreateObject("Pools");
    self.poolVisualizer = self.poolHolder->AddComponent<PoolVisualizer>();
    self.availablePools.clear();
}

PoolData& PoolManager::CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount) {
    PoolManager& self = Service<PoolManager>();
    const auto pool = std::make_shared<PoolData>();
    pool->Initialize(aPath, aPrefab, anAmount, *self.poolHolder);
    // The key leaves out the path: "Effects/" with "Ricochet" is found as "Ricochet", and the same
    // prefab name under another path would take its place.
    self.availablePools[aPrefab] = pool;
    self.poolVisualizer->allPoolData.push_back(pool);
    return *pool;
}

// The registry outlives a scene, and its pools do not.
PoolData* PoolManager::Find(const std::string& name) {
    const auto& pools = Service<PoolManager>().availablePools;
    const auto found = pools.find(name);
    // An empty holder marks a pool whose scene has gone, even though its entry remains.
    return found != pools.end() && found->second->holder ? found->second.get() : nullptr;
}

bool PoolManager::DoesPoolExist(const std::string& aPoolName) {
    return Find(aPoolName) != nullptr;
}

Ref<Object> PoolManager::GetObjectFromPool(const std::string& aPoolName) {
    // A pool that exists but has nothing to give returns empty without a log.
    if (PoolData* pool = Find(aPoolName)) return pool->GetObject();
    if (Service<PoolManager>().debug) {
        Log("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this "
            "name: {}",
            aPoolName);
    }
    return nullptr;
}

void PoolManager::ReturnObjectToPool(const std::string& aPoolName, Object& anObject) {
    if (PoolData* pool = Find(aPoolName)) return pool->ReturnObject(anObject);
    if (Service<PoolManager>().debug) {
        Log("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this "
            "name: "
            "{}. This object will be destroyed instead.",
            aPoolName);
    }
    Destroy(anObject);
}

void PoolManager::Reset() {
    // The registry is emptied first, so lookups made while the pools are being destroyed find none
    // of them.
    const auto pools = std::exchange(Service<PoolManager>().availablePools, {});
    for (auto pool = pools.rbegin(); pool != pools.rend(); ++pool) pool->second->Destroy();
}

}  // namespace game
