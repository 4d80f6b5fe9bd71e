#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/type_test.h"

namespace engine {

class Entity;

namespace detail {
struct Slot {
    Entity* entity = nullptr;
    uint64_t generation = 0;
};
extern std::vector<Slot> slots;
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}  // namespace detail

/// A slot and a generation: names one entity, and nothing once that entity is gone.
struct Handle {
    uint32_t slot = 0;
    uint64_t generation = 0;  // never used twice, and rising in order of creation

    Entity* Get() const {
        if (slot >= detail::slots.size()) return nullptr;
        const detail::Slot& entry = detail::slots[slot];
        return entry.generation == generation ? entry.entity : nullptr;
    }
    bool operator==(const Handle&) const = default;
};

/// Anything that a `Ref` can point at, and that can own listeners and tweens. Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

/// The way to keep hold of an object or a component. It reads as empty once its target is destroyed.
/// Reaching through an empty one throws, which the engine logs with the path of the behaviour at fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : handle(target.GetHandle()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

    /// The pointer must not outlive the call that got it.
    T* Get() const { return static_cast<T*>(handle.Get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T));
        return *target;
    }
    explicit operator bool() const { return handle.Get() != nullptr; }
    Handle GetHandle() const { return handle; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return CastTo<U>(handle.Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle.Get() == b.handle.Get(); }

private:
    Handle handle;
};

}  // namespace engine
