#pragma once

#include "engine/physics/queries.h"
#include "game/creature/human/third_person_ability.h"

namespace game {

/// Climbs ladders. A ladder is a collider, usually a trigger, whose forward points into its wall.
class ClimbLadderAbility : public ThirdPersonAbility {
public:
    static void Describe(Fields<ClimbLadderAbility>& f);
    ClimbLadderAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;

    LayerMask LadderMask() const { return m_LadderMask; }

private:
    void OnAnimatorIK(int layer) override;

    /// Both at the hands and at the feet.
    bool FoundLadder();
    /// On the ladder's centre line, at the body's height.
    Vec3 PlaceOnLadder() const;
    Routine SetPositionOnLadder();
    void ClimbOffTheTop();
    void Leap(const std::string& state);
    bool IsOnRungs() const { return m_CurrentStatePlaying == m_EnterState; }

    std::string m_LadderClimbUp = "Climb.Brace Climb Up";
    std::string m_LadderJumpUp = "Climb.Hop Up";
    float m_OffsetFromLadder = 0.35f;
    float m_MaxDistanceToCast = 1;
    LayerMask m_LadderMask{2};
    float transitionTimeToPosition = 0.05f;
    Vec3 m_MultiplierOnJump{2, 2, 2};
    std::string m_EnterLadderInput = "Jump";
    std::string m_DropLadderInput = "Fire3";

    std::optional<RaycastHit> topHit, bottomHit;
    Ref<Collider> ladder;
    bool bDropped = false;  // it let go, and catches no ladder until it has landed
};

}  // namespace game
