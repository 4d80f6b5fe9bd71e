#pragma once

#include <map>
#include <memory>

#include "game/combat/pools/pool_data.h"

namespace game {

/// Lists the pools on their holder, for inspection.
class PoolVisualizer : public Component {
public:
    static void Describe(Fields<PoolVisualizer>& f);

    std::vector<std::shared_ptr<PoolData>> allPoolData;
};

/// The scene's pools by name. The creature starts them.
class PoolManager {
public:
    /// Forgets the pools of before, without destroying them.
    static void Initialize();
    /// Replaces a pool of that name.
    static PoolData& CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount);
    static bool DoesPoolExist(const std::string& aPoolName);
    /// Empty when there is no such pool, or it has nothing to give.
    static Ref<Object> GetObjectFromPool(const std::string& aPoolName);
    /// Without such a pool the object is destroyed.
    static void ReturnObjectToPool(const std::string& aPoolName, Object& anObject);
    static void Reset();

    /// Logs every use of a pool that does not exist.
    bool debug = false;

private:
    static PoolData* Find(const std::string& name);

    Ref<Object> poolHolder;
    std::map<std::string, std::shared_ptr<PoolData>> availablePools;
    Ref<PoolVisualizer> poolVisualizer;
};

/// The scene's object of that name, which is made if there is none.
Object& FindOrCreateObject(const std::string& name);

}  // namespace game
