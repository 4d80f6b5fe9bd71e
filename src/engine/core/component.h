#pragma once

#include <limits>

#include <exception>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Fields;

/// A piece of an object. The engine's own parts (renderers, colliders, sources) derive from this and
/// wake before any behaviour activated with them; game code derives from `Behaviour`.
///
/// A constructor only sets defaults. The object, the fields and the references are there from `Awake` on.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object, and `OnEnable` has run.
    bool IsLive() const { return live; }
    bool HasAwoken() const { return awoken; }
    /// This or its object goes at the end of the frame.
    bool IsDoomed() const { return doomed || owner->IsDoomed(); }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return owner->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

    /// Runs code on this component's behalf: a failure is logged with its path, and the game goes on.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }
    void ReportFailure(const std::exception& failure) const;

protected:
    /// Once, when the object first becomes active, even if this is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. Whatever goes in the same frame can still be reached.
    virtual void OnDestroy() {}

    /// Asks for `OnTransformChanged`.
    void WatchTransform();
    /// Only moves of its own object, and of those up to `levels - 1` above it, concern it from now on;
    /// at 0 none do. A collider below a body needs no word of the moves that carry the whole body.
    void WatchTransformBelow(int levels);
    /// The world placement went stale. It comes once, and not again until the placement has been read.
    /// Only take a note here: do not read or move any object.
    virtual void OnTransformChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnHierarchyChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class Behaviour;
    friend class ComponentIndex;
    friend class SceneGraph;

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void CatchUp();
    void RunDestroyHook();
    bool MindsOnlyNearMoves() const;

    Object* owner = nullptr;
    int indexList = -1;
    int indexSlot = -1;
    bool enabled = true;
    bool awoken = false;
    bool live = false;
    bool doomed = false;
    bool finished = false;
    bool watchesTransform = false;
    int watchedLevels = std::numeric_limits<int>::max();
    bool isBehaviour = false;
};

/// Removes the component at the end of the frame.
void Destroy(Component& component);

template <class T>
void Destroy(const Ref<T>& target) {
    if (target) Destroy(*target);
}

}  // namespace engine
