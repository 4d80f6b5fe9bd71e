#pragma once

#include "game/combat/enemies/agent_mode.h"
#include "game/game.h"
#include "kits/state_graph/agent_controller.h"

namespace game {

/// An agent with a mode, which can be made the creature's friend.
class EnemyAgentController : public AgentController {
public:
    static void Describe(Fields<EnemyAgentController>& f);

    /// A friend shows its friend parts, cannot be hit, and has its attack trigger live.
    bool IsFriend() const { return FriendsParts && FriendsParts->ActiveSelf(); }
    void SetIsFriend(bool value);

    AgentMode GetAgentMode() const { return agentMode; }
    /// Following makes it a friend, and escaping ends that.
    void SetAgentMode(AgentMode value);

private:
    Ref<Object> FriendsParts;
    Ref<Object> HitCollider;
    Ref<Object> HitBox;
    AgentMode agentMode = AgentMode::Idle;
};

}  // namespace game
