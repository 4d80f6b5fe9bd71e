/*
 * Switches an enemy between hostile and friendly by turning its child objects on and off. The
 * active state of FriendsParts is the only record of friendship, so without that object IsFriend
 * stays false.
 */
#include "game/combat/enemies/enemy_agent_controller.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(EnemyAgentController);

void EnemyAgentController::Describe(Fields<EnemyAgentController>& f) {
    f.Field("FriendsParts", &EnemyAgentController::FriendsParts);
    f.Field("HitCollider", &EnemyAgentController::HitCollider);
    f.Field("HitBox", &EnemyAgentController::HitBox);
    f.Field("AgentMode", &EnemyAgentController::agentMode);
    f.Watch("IsFriend", &EnemyAgentController::IsFriend);
}

void EnemyAgentController::SetIsFriend(bool value) {
    if (FriendsParts) FriendsParts->SetActive(value);
    if (HitBox) HitBox->SetActive(!value);
    if (HitCollider) HitCollider->SetActive(value);
}

// Idle, like other modes besides these two, leaves the friendship as it was.
void EnemyAgentController::SetAgentMode(AgentMode value) {
    agentMode = value;
    if (value == AgentMode::Follow) SetIsFriend(true);
    if (value == AgentMode::Escape) SetIsFriend(false);
}

}  // namespace game
