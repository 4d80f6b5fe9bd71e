/*
 * Keeps copies of one template and lends them out instead of creating them on demand. Objects move
 * between a free and an in-use queue: GetObject takes from the front of the free one, and
 * ReturnObject strips and parks them at its back. Users may destroy what they were lent, so both
 * ends check for dead objects and load replacements.
 */
#include "game/combat/pools/pool_data.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "game/shell/helpers/loader.h"

namespace game {
namespace {

bool IsDead(const Ref<Object>& object) {
    // A doomed object still exists for the moment, but must not be lent out.
    return !object || object->IsDoomed();
}

}  // namespace

void PoolData::Initialize(const std::string& aPath, const std::string& aPrefab, int anAmount,
                          Object& poolHolder) {
    prefab = aPrefab;
    resource = aPath + aPrefab + "_Prefab";
    holder = Object::Create(aPrefab + "_Pool", poolHolder);
    holder->SetActive(false);
    freeObjects.clear();
    inUseObjects.clear();
    // Grow makes the first object, which becomes the source, and the loop starts at 1 for that
    // reason: an amount of 15 gives 1 + 14, and 0 still gives one.
    Grow();
    if (!source) return LogError("The pool {} has no template \"Prefabs/{}\"", prefab, resource);
    for (int made = 1; made < anAmount; ++made) CreateObject(*source);
}

void PoolData::CreateObject(Object& aSourceObject) {
    lastClone = Instantiate(aSourceObject, holder);
    lastClone->SetName(aSourceObject.Name());
    Park(*lastClone);
}

// A source that is in use carries its user's components, which a copy must not have.
void PoolData::Grow() {
    const Ref<Object> made = Loader::LoadTemplate(resource);
    if (!made) return;
    (source ? lastClone : source) = made;
    Park(*made);
}

Ref<Object> PoolData::GetObject() {
    if (IsDead(holder)) return nullptr;
    // Each dead object at the front is swapped for a new one at the back. If the template fails to
    // load, the queue only shrinks, so the loop still ends.
    while (!freeObjects.empty() && IsDead(freeObjects.front())) {
        freeObjects.pop_front();
        Grow();
    }
    if (freeObjects.empty()) Restock();
    if (freeObjects.empty()) return nullptr;

    const Ref<Object> object = freeObjects.front();
    freeObjects.pop_front();
    // Has to leave the inactive holder, under which it would stay inactive.
    object->SetParent(nullptr);
    object->SetActive(true);
    inUseObjects.push_back(object);
    return object;
}

// Objects that someone destroyed instead of returning are replaced.
void PoolData::Restock() {
    // If 2 of 15 lent objects were destroyed, two new ones are made and neither fallback below is
    // needed.
    for (size_t lost = std::erase_if(inUseObjects, IsDead); lost > 0; --lost) Grow();
    if (!freeObjects.empty()) return;
    if (allowNew) return Grow();
    // The oldest is taken from its user without notice and becomes the free object that GetObject
    // hands out.
    if (forceReturn && !inUseObjects.empty()) ReturnObject(*inUseObjects.front());
}

void PoolData::ReturnObject(Object& anObject) {
    if (IsDead(holder)) return engine::Destroy(anObject);
    const Ref<Object> returned = anObject;
    // An object queued twice would be lent to two users at once.
    if (anObject.IsDoomed() || std::ranges::count(freeObjects, returned) > 0) return;
    std::erase(inUseObjects, returned);
    for (const auto& component : anObject.Components()) {
        // Going through a reference makes typeid give the component's actual class.
        const Component& kind = *component;
        if (std::ranges::count(ignoreComponents, TypeName(typeid(kind))) == 0) engine::Destroy(*component);
    }
    Park(anObject);
}

void PoolData::Park(Object& object) {
    object.SetActive(false);
    object.SetParent(holder, Keep::Local);
    // Clears the last user's placement and scale, so the next one starts from a neutral pose.
    object.SetLocalPose(kZero, kNoRotation);
    object.SetLocalScale(kOne);
    freeObjects.emplace_back(object);
}

void PoolData::Destroy() {
    // Works on a copy, since ReturnObject erases from inUseObjects during the loop.
    const auto handedOut = inUseObjects;
    for (auto object = handedOut.rbegin(); object != handedOut.rend(); ++object) {
        if (*object) ReturnObject(**object);
    }
    // Everything returned is now under the holder and goes with it.
    engine::Destroy(holder);
}

}  // namespace game
