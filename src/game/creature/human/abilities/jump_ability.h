#pragma once

#include "engine/physics/rigidbody.h"
#include "game/creature/human/third_person_ability.h"

namespace game {

/// The way up, during which the stick still steers.
class JumpAbility : public ThirdPersonAbility {
public:
    static void Describe(Fields<JumpAbility>& f);
    JumpAbility();

    void UpdateMe() override;
    void UpdateAbility() override;
    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    bool TryExitAbility() override { return m_Engine->isGrounded && !m_UseRootMotion; }
    void OnExitAbility() override;

    float jumpPower = 6;  // m/s upward

private:
    float speedOnJump = 7;  // m/s forward
    float force = 50000;    // of the steering, times the frame's length
    ForceMode forceMode = ForceMode::Force;
    bool jumpRequested = false;
};

}  // namespace game
