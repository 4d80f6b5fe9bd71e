/*
 * Two moves that climb onto a low ledge and differ in their reach and in what sets them off. Their
 * common base looks for a ledge with free space above it, then lets the clip's vertical root
 * motion lift the body, and the move ends with the clip.
 */
#include "engine/content/describe.h"
#include "game/creature/human/climbing/abstract_climbing.h"

namespace game {

/// One move that ends with the body standing on the ledge.
class MountLedgeAbility : public ThirdPersonAbstractClimbing {
public:
    void OnEnterAbility() override {
        ThirdPersonAbstractClimbing::OnEnterAbility();
        // The clip carries the body up across the ledge's edge, where an enabled capsule would be
        // stopped.
        Capsule().SetEnabled(false);
    }

protected:
    MountLedgeAbility() {
        m_FinishOnAnimationEnd = m_UseVerticalRootMotion = true;
        m_VerticalDeltaFromLedge = 0.55f;
    }

    // The cheap question comes first, so that no cast is made while another ability that may not
    // be interrupted is active.
    bool CanMount() { return CanTakeOver() && HasFoundLedge(true) && FreeAboveLedge(); }
};

/// Strides up onto anything knee high.
class StepUpAbility : public MountLedgeAbility {
public:
    StepUpAbility() {
        m_EnterState = "Climb.Step Up";
        m_VerticalLinecastStartPoint = 0.6f;
        m_VerticalLinecastEndPoint = 0.15f;
        m_CastCapsuleRadius = 0.15f;
        m_MaxDistanceToFindLedge = 0.5f;
    }

    // No button is needed: walking up to the ledge is enough.
    bool TryEnterAbility() override { return m_Engine->isGrounded && CanMount(); }
};

REGISTER_TYPE(StepUpAbility);

/// Vaults onto anything waist high, from a jump.
class LowerClimbAbility : public MountLedgeAbility {
public:
    static void Describe(Fields<LowerClimbAbility>& f) {
        f.Field("m_InputName", &LowerClimbAbility::m_InputName);
    }

    LowerClimbAbility() {
        m_EnterState = "Climb.Lower Climb";
        m_VerticalLinecastStartPoint = 1.1f;
        m_VerticalLinecastEndPoint = 0.4f;
        m_CastCapsuleRadius = 0.2f;
        m_ForwardDeltaFromLedge = 0.45f;
    }

    bool TryEnterAbility() override {
        // In the air the vault starts by itself. On the ground it also needs the button, pressed
        // in that very step.
        return CanMount() && (!m_Engine->isGrounded || Controls().GetButtonDown(m_InputName));
    }

private:
    std::string m_InputName = "Jump";
};

REGISTER_TYPE(LowerClimbAbility);

}  // namespace game
