#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class Animator;

/// A name or a tag as a number, for switches and events. No name gives 0.
constexpr int NameHash(std::string_view name) {
    uint32_t hash = 0;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u + 1;
    return static_cast<int>(hash);
}

/// A state as it is being played. The texts live as long as the graph. All empty for "no state".
struct StateInfo {
    /// "Air.Jump" answers to that and to "Jump".
    bool IsName(std::string_view wanted) const {
        return name == wanted || name.substr(name.rfind('.') + 1) == wanted;
    }
    bool IsTag(std::string_view wanted) const { return tag == wanted; }

    std::string_view name;
    std::string_view tag;
    int tagHash = 0;           // NameHash(tag)
    float normalizedTime = 0;  // plays of the state so far; it goes on past 1
    float length = 0;          // seconds that one play takes at the state's own speed
    bool loop = false;
};

/// The newest fade of a layer. All zero when there is none.
struct TransitionInfo {
    float duration = 0;        // seconds
    float normalizedTime = 0;  // 0 to 1
    bool anyState = false;
};

/// Code attached to a state of an animator graph. Register a subclass with `REGISTER_TYPE`. Each animator
/// makes its own instance as it first enters the state; `ref` fields start from the animator's object.
class StateBehaviour : public Entity {
public:
    /// As the fade into the state begins.
    virtual void OnStateEnter(Animator&, const StateInfo&, int /*layer*/) {}
    /// On every later update, during the fades too.
    virtual void OnStateUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    /// After the update's root motion is known, and before the object's `OnAnimatorMove`.
    virtual void OnStateMove(Animator&, const StateInfo&, int /*layer*/) {}
    /// As the fade out of the state ends or is cut short: after the next state's enter call.
    virtual void OnStateExit(Animator&, const StateInfo&, int /*layer*/) {}
};

}  // namespace engine
