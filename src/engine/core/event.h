#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

struct DesignedCall;

/// Calls its listeners in the order they came. Each listener has an owner and ends with it. Described
/// as a field, it is a designer event: content lists `call(...)`s for it.
template <class... Args>
class Event {
public:
    struct Listener {
        Handle owner;
        std::function<void(Args...)> call;
        std::shared_ptr<const DesignedCall> design;  // set when content made this listener
    };

    void Add(const Entity& owner, std::function<void(Args...)> call) {
        Add({owner.GetHandle(), std::move(call), nullptr});
    }
    void Add(Listener listener) {
        std::erase_if(listeners, [](const auto& old) { return !old->owner.Get(); });
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    /// Drops every listener of `owner`, at once even in the middle of an invocation.
    void Remove(const Entity& owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == owner.GetHandle()) listener->owner = {};
        }
    }

    /// A listener added meanwhile waits for the next invocation.
    void Invoke(Args... args) const {
        const auto present = listeners;
        for (const auto& listener : present) {
            if (listener->owner.Get()) listener->call(args...);
        }
    }

    const std::vector<std::shared_ptr<Listener>>& Listeners() const { return listeners; }

private:
    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
