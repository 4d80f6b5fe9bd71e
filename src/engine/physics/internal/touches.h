#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/internal/body.h"

/// What collisions and triggers share: pairs of colliders, and the calls about them.
namespace engine::physics {

/// Two colliders, the older first. Lists of these are kept in order, which is the order of their calls.
struct Touch {
    Touch(const Fixture& one, const Fixture& another)
        : a((one.Id() < another.Id() ? one : another).collider),
          b((one.Id() < another.Id() ? another : one).collider) {}

    std::pair<uint64_t, uint64_t> Key() const { return {a.GetHandle().generation, b.GetHandle().generation}; }
    bool IsLive() const { return a && b && a->IsLive() && b->IsLive(); }

    Ref<Collider> a;
    Ref<Collider> b;
};

/// Calls `ended` for each pair that is only in `before`, and then `goesOn(pair, isNew)` for each of `now`.
template <class Pair, class Ended, class GoesOn>
void CompareTouches(const std::vector<Pair>& before, const std::vector<Pair>& now, Ended ended,
                    GoesOn goesOn) {
    const auto advanceTo = [](auto& cursor, const std::vector<Pair>& list, const Pair& pair) {
        while (cursor != list.end() && cursor->Key() < pair.Key()) ++cursor;
        return cursor != list.end() && cursor->Key() == pair.Key();
    };
    auto cursor = now.begin();
    for (const Pair& pair : before) {
        if (!advanceTo(cursor, now, pair) && pair.a && pair.b) ended(pair);
    }
    cursor = before.begin();
    for (const Pair& pair : now) {
        const bool isNew = !advanceTo(cursor, before, pair);
        if (pair.IsLive()) goesOn(pair, isNew);
    }
}

/// The collider's own object and, when it is another, that of its body; otherwise null.
inline std::array<Object*, 2> Listeners(const Collider& collider) {
    const Body* body = collider.Internal().body;
    Object* holder = body ? &body->component.Owner() : nullptr;
    return {&collider.Owner(), holder == &collider.Owner() ? nullptr : holder};
}

template <class Test>
bool AnyListener(const Collider& collider, Test test) {
    for (const Object* object : Listeners(collider)) {
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            const Behaviour* behaviour = object->BehaviourAt(i);
            if (behaviour && test(*behaviour)) return true;
        }
    }
    return false;
}

inline bool Wants(const Collider& collider, Hook hook) {
    bool wanted = false;
    for (const Object* object : Listeners(collider)) {
        if (!object || !object->MayWant(hook)) continue;
        for (size_t i = 0; !wanted && i < object->Components().size(); ++i) {
            const Behaviour* behaviour = object->BehaviourAt(i);
            wanted = behaviour && behaviour->Uses(hook);
        }
        if (wanted) return true;
        object->NoteUnwanted(hook);
    }
    return false;
}

inline void Tell(const Collider& collider, const std::function<void(Behaviour&)>& call) {
    for (Object* object : Listeners(collider)) {
        if (object) ForEachBehaviour(*object, call);
    }
}

}  // namespace engine::physics
