#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>

#include "game/shell/singletons/scene_singleton.h"

/// The singletons that make themselves when they are first asked for.
namespace game {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() {}
};

/// A `Singleton` with a private constructor makes this its friend.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (requires { new T(); }) {
            std::unique_ptr<T> made(new T());
            static_cast<ISingleton&>(*made).OnSingletonInit();
            return made;
        } else {
            throw std::runtime_error("Non-public ctor() not found! in " + TypeName<T>());
        }
    }

    /// One that content has placed is used as it stands, and ends with its scene.
    template <class T>
    static Ref<T> CreateSingletonMono() {
        if (const Ref<T> placed = FindObjectOfType<T>()) return placed;
        Object& holder = Object::Create("[Singleton]" + TypeName<T>());
        KeepAcrossScenes(holder);
        T& made = holder.AddComponent<T>();
        static_cast<ISingleton&>(made).OnSingletonInit();
        return made;
    }
};

/// A plain object that lasts until `Dispose` or the end of the run.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        const std::lock_guard lock(mLock);
        std::unique_ptr<T>& mInstance = Service<Holder>().mInstance;
        if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
        return *mInstance;
    }

    /// Destroys the instance; the next use makes a new one.
    void Dispose() { Service<Holder>().mInstance.reset(); }

private:
    struct Holder {
        std::unique_ptr<T> mInstance;
    };

    static inline std::recursive_mutex mLock;
};

/// A behaviour on a holder object of its own, which survives scene changes.
template <class T>
class AutoSingleton : public Behaviour, public ISingleton {
public:
    static Ref<T> Instance() {
        Ref<T>& mInstance = StoredInstance<T>::Get();
        if (!mInstance) mInstance = SingletonCreator::CreateSingletonMono<T>();
        return mInstance;
    }

protected:
    void OnDestroy() override { StoredInstance<T>::Get() = nullptr; }
};

/// Survives scene changes whether content placed it or it made itself. A second one destroys its object.
template <class T>
class SpawnedSingleton : public Behaviour {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = StoredInstance<T>::Get();
        if (!instance) instance = FindObjectOfType<T>();
        if (!instance) instance = Object::Create(TypeName<T>()).template AddComponent<T>();
        return instance;
    }

protected:
    void Awake() override {
        const Ref<T> stored = StoredInstance<T>::Get();
        if (stored && stored.GetHandle() != GetHandle()) Destroy(Owner());
        KeepAcrossScenes(Owner());
    }
};

}  // namespace game
