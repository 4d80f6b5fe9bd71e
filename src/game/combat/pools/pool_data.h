#pragma once

#include <deque>
#include <string>

#include "game/game.h"

namespace game {

/// Copies of one template. A free one is inactive under the holder; one in use is active and has no parent.
class PoolData {
public:
    /// Fills the pool, under `poolHolder`, with at least one of the resource `aPath` + `aPrefab` + "_Prefab".
    void Initialize(const std::string& aPath, const std::string& aPrefab, int anAmount, Object& poolHolder);
    void CreateObject(Object& aSourceObject);
    /// Empty when the pool cannot give one.
    Ref<Object> GetObject();
    /// Strips what its user added. One that is already free is left alone.
    void ReturnObject(Object& anObject);
    void Destroy();

    std::string prefab;
    Ref<Object> holder;
    std::deque<Ref<Object>> freeObjects;
    /// The oldest first.
    std::deque<Ref<Object>> inUseObjects;
    /// When it is empty: grow or, failing that, take back the oldest object.
    bool allowNew = false;
    bool forceReturn = true;
    Ref<Object> source;
    Ref<Object> lastClone;
    /// What an object keeps when it comes back. Its children keep everything.
    std::vector<std::string> ignoreComponents{"Transform", "MeshFilter", "MeshRenderer", "ParticleSystem",
                                              "Rigidbody"};

private:
    void Park(Object& object);
    void Restock();
    /// A new object, whatever has become of the source.
    void Grow();

    std::string resource;
};

}  // namespace game
