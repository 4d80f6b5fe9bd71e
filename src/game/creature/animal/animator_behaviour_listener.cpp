/*
 * Sends a message to one component alone, with the value as its argument, or none when it is nil.
 */
#include "game/creature/animal/animator_behaviour_listener.h"

#include "engine/content/designed_call.h"

namespace game {

void AnimatorBehaviourListener::CallOwnAction(engine::Component& self, const std::string& message,
                                              const engine::Value& value) {
    engine::SendMessageTo(self, message, {&value, value.IsNil() ? 0u : 1u});
}

}  // namespace game
