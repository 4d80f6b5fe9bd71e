/*
 * Finds the face beneath a floor's edge and swings the body over to face it. TryEnterAbility does
 * the search and leaves its result in m_PositionFromLedge and m_RotationOnLedge, which TurnRound
 * reads once the ability has been entered. The clip's root motion does the rest with collision and
 * gravity off, and the ability ends with the clip. On leaving, both are switched on again.
 */
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/creature/human/third_person_ability.h"
#include "game/shell/input/input_utility.h"

namespace game {

/// Swings over the edge of a floor, to hang from it.
class DropToClimbAbility : public ThirdPersonAbility {
public:
    static void Describe(Fields<DropToClimbAbility>& f) {
        f.Field("m_DroppableLayer", &DropToClimbAbility::m_DroppableLayer);
        f.Field("m_DistanceToCast", &DropToClimbAbility::m_DistanceToCast);
        f.Field("m_MaxHeightBellow", &DropToClimbAbility::m_MaxHeightBellow);
        f.Field("m_OffseFromLedge", &DropToClimbAbility::m_OffseFromLedge);
        f.Field("m_AutomaticDrop", &DropToClimbAbility::m_AutomaticDrop);
        f.Field("inputKeyToDrop", &DropToClimbAbility::inputKeyToDrop);
    }

    DropToClimbAbility() {
        m_EnterState = "Climb.Drop to Ledge Bellow";
        m_TransitionDuration = 0.2f;
        m_FinishOnAnimationEnd = m_UseRotationRootMotion = m_UseVerticalRootMotion = true;
    }

    bool TryEnterAbility() override {
        if (!m_AutomaticDrop && !InputUtility::GetButton(inputKeyToDrop)) return false;
        const Vec3 forward = Owner().Forward();
        // The ray starts in front of the body and a little below its feet, 0.3 ahead and 0.1 down
        // by default, and runs back towards it. Past an edge it starts in open air and meets the
        // face under the floor.
        const Vec3 beyond = Owner().Position() + forward * m_DistanceToCast - kUp * m_MaxHeightBellow;
        const auto wall =
            Physics::Raycast(beyond, -forward, m_DistanceToCast, m_DroppableLayer, Triggers::Collide);
        // Only a nearly upright face will do; one that slopes upwards by more than a few degrees
        // is refused.
        if (!wall || wall->normal.y >= 0.1f) return false;
        // A small ball just off the face must touch no ground, or there would be no room to hang
        // there.
        if (!Physics::OverlapSphere(wall->point + wall->normal * 0.1f, 0.05f, m_Engine->GroundMask()).empty())
            return false;
        // The body is to stand a little in from the edge, 0.2 behind the face by default, at the
        // height that it already has.
        m_PositionFromLedge =
            Flat(wall->point - wall->normal * m_OffseFromLedge) + kUp * Owner().Position().y;
        // The normal points away from the wall, so half a turn more makes the body face it.
        m_RotationOnLedge = GetRotationFromDirection(wall->normal, 180);
        return true;
    }

    void OnEnterAbility() override {
        ThirdPersonAbility::OnEnterAbility();
        // The way down leads through the floor's edge, where the capsule would catch.
        Capsule().SetEnabled(false);
        Body().SetUseGravity(false);
        m_Engine->StartPositioning(TurnRound());
    }

    void OnExitAbility() override {
        ThirdPersonAbility::OnExitAbility();
        Capsule().SetEnabled(true);
        Body().SetUseGravity(true);
        m_Engine->isGrounded = false;  // or it would fall past the ledge, which is only caught in the air
    }

private:
    Routine TurnRound() {
        constexpr float kSeconds = 0.1f;
        const Vec3 from = Owner().Position();
        const Quat facing = Owner().Rotation();
        const Vec3 to = m_PositionFromLedge;
        const Quat toWall = m_RotationOnLedge;
        for (float done = 0; done < 1;) {
            // The clamp makes the last step land exactly on the goal, whatever the length of a
            // physics step.
            done = Clamp01(done + Time::FixedStep() / kSeconds);
            Owner().SetPose(Lerp(from, to, done), Slerp(facing, toWall, done));
            co_await PhysicsStep();
        }
    }

    LayerMask m_DroppableLayer;
    float m_DistanceToCast = 0.3f;
    float m_MaxHeightBellow = 0.1f;
    float m_OffseFromLedge = 0.2f;
    bool m_AutomaticDrop = true;
    std::string inputKeyToDrop = "Fire3";
    Vec3 m_PositionFromLedge;
    Quat m_RotationOnLedge;
};

REGISTER_TYPE(DropToClimbAbility);

}  // namespace game
