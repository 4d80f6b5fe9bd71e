#pragma once

#include "engine/core/type_name.h"
#include "game/game.h"

namespace game {

class InitOnceBehaviour : public Behaviour {
public:
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

/// Any behaviour can be given maps and records in content, so this needs nothing of its own.
using SerializedInitOnceBehaviour = InitOnceBehaviour;

/// Where a singleton base keeps its `T` for the run.
template <class T>
struct StoredInstance {
    static Ref<T>& Get() { return Service<StoredInstance>().instance; }

    Ref<T> instance;
};

/// A manager that content places in a scene. A second one destroys its own object.
/// A subclass that overrides `Awake` calls this one's.
template <class T>
class SceneSingleton : public InitOnceBehaviour {
public:
    /// Empty when the loaded scenes have none; it is never created.
    static Ref<T> Instance() {
        Ref<T>& stored = StoredInstance<T>::Get();
        if (stored) return stored;
        stored = FindObjectOfType<T>();
        if (stored) stored->InitIfNeeded();
        return stored;
    }
    static void SetInstance(Ref<T> instance) { StoredInstance<T>::Get() = instance; }

protected:
    void Awake() override {
        if (IsDuplicate()) return Destroy(Owner());
        SetInstance(static_cast<T*>(this));
    }

    bool IsDuplicate() const {
        const Ref<T> stored = StoredInstance<T>::Get();
        return stored && stored.GetHandle() != GetHandle();
    }
};

/// A scene singleton whose duplicates say so before they go.
template <class T>
class SerializedSceneSingleton : public SceneSingleton<T> {
protected:
    void Awake() override {
        if (this->IsDuplicate()) Log("{} is duplicated", TypeName<T>());
        SceneSingleton<T>::Awake();
    }
};

}  // namespace game
