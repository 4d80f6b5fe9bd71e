#pragma once

#include <string>

#include "engine/content/value.h"
#include "engine/core/component.h"

namespace game {

/// A component that takes the messages of an animator's message states for itself (the body's head aim and
/// the rider), where the other components of the object hear them only when a state sends them to everyone.
class AnimatorBehaviourListener {
public:
    virtual ~AnimatorBehaviourListener() = default;
    /// Calls the listener's own action named `message`, with `value` when it has one.
    virtual void OnAnimatorBehaviourMessage(const std::string& message, const engine::Value& value) = 0;

protected:
    static void CallOwnAction(engine::Component& self, const std::string& message,
                              const engine::Value& value);
};

}  // namespace game
