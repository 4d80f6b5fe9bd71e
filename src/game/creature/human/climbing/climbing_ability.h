#pragma once

#include "game/creature/human/climbing/abstract_climbing.h"

namespace game {

class ClimbIK;

/// With the feet on the wall, or dangling.
NAMED_ENUM(ClimbType, Braced, Hang);

/// Hanging from a ledge: shimmying along it, turning its corners, and every way of leaving it.
class ClimbingAbility : public ThirdPersonAbstractClimbing {
public:
    static void Describe(Fields<ClimbingAbility>& f);
    ClimbingAbility();

    bool TryEnterAbility() override;
    std::string GetEnterState() const override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override { return lostLedge; }
    void OnExitAbility() override;

private:
    void Awake() override;
    void UpdateCharacterPos() override;

    void WallOnFeet();
    const std::string& IdleState() const { return bWallOnFoot ? m_BracedHangStateName : m_HangStateName; }
    bool IsLeaving() const { return m_FinishOnAnimationEnd; }
    void KeepHold();
    void MatchHoldToFeet();
    void RideLedge();
    void InputControl();
    /// Plays a state at the end of which the ledge is let go.
    void Leave(const std::string& state, Vec3 motionMultiplier = kOne);

    // Sideways, in climbing_sideways.cpp. A direction is to the right when positive.
    void MoveSideways(float direction);
    /// Whether the ledge goes on to that side of `feet`.
    bool LedgeGoesOn(Vec3 feet, float direction) const;
    /// Whether the body at `feet` may shimmy that way. With `canTurn` it may go on round an outer corner,
    /// and is kept clear of a ledge's end.
    bool CanClimbSide(float direction, bool canTurn, Vec3 feet);
    std::optional<RaycastHit> SideCast(Vec3 feet, Vec3 direction, float distance) const;
    Routine TurnOuterCorner(Vec3 corner, Vec3 newNormal, float direction);
    void CheckToTurn();
    Routine TurnInnerCorner(Grip grip, std::string state);

    std::string m_DropInput = "Fire3";
    std::string m_JumpInput = "Jump";
    Vec3 m_HopUpMotionMultiplier{1, 1.75f, 1};
    Vec3 m_SideJumpMultiplier{2, 2, 2};
    Vec3 m_BackJumpMultiplier{2, 3, 2};
    float m_SideCapsuleRadius = 0.1f;
    float m_SideCapsuleHeight = 0.75f;
    float m_SideMaxDistanceToCast = 1;
    float m_SideDistanceFromCharacter = 0.7f;
    float m_CharacterOffsetOnSide = 0.5f;  // how near to a ledge's end the body comes
    float m_TimeToTurnLedge = 2.2f;        // seconds round an outer corner, and twice that dangling

    const std::string m_BraceFromTopStateName = "Climb.Brace From Top";
    const std::string m_BeginHangStateName = "Climb.Begin Hang";
    const std::string m_BracedHangStateName = "Climb.Braced";
    const std::string m_HangStateName = "Climb.Hanging";
    const std::string m_DropBracedStateName = "Climb.Drop from braced";
    const std::string m_DropHangStateName = "Climb.Drop from Hang";
    const std::string m_BracedClimbUpStateName = "Climb.Brace Climb Up";
    const std::string m_HangClimbUpStateName = "Climb.Hang Climb Up";
    const std::string m_HopUpStateName = "Climb.Hop Up";
    const std::string m_JumpBackStateName = "Climb.Brace Jump Back";
    const std::string m_BracedLookStateName = "Climb.LookToJump";
    const std::string m_HangToBracedStateName = "Climb.Hang to Braced";
    const std::string m_BracedToHangStateName = "Climb.Braced to Hang";
    const std::string m_BracedTurnLeftStateName = "Climb.Braced Turn Left";
    const std::string m_BracedTurnRightStateName = "Climb.Braced Turn Right";
    const std::string m_HangTurnLeftStateName = "Climb.Hang Turn Left";
    const std::string m_HangTurnRightStateName = "Climb.Hang Turn Right";

    /// Puts the hands of every skeleton on the ledge.
    void RunIK();
    void SetOnHang(bool onHang);

    std::vector<Ref<ClimbIK>> m_ClimbIK;  // one for each skeleton
    /// What must play out before the stick is heard: the catch, or a change of hold.
    std::string startState;
    ClimbType hold = ClimbType::Braced;
    bool bWallOnFoot = false;
    bool m_SideAdjustment = false;  // it is on its way round an outer corner
    bool lostLedge = false;
    float m_MoveMultiplier = 1;
    float m_MultiplierLastTime = -1;
    Ref<Object> m_CurrentLedgeTransform, m_LastLedgeTransform;
    Vec3 m_LedgeLastPosition;
    float m_LastTime = 0;
};

}  // namespace game
