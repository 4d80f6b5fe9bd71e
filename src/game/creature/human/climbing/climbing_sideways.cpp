/*
 * Moves a hanging body along its ledge and round the ledge's corners. On each call MoveSideways
 * looks first for an inner corner, then asks CanClimbSide whether the ledge goes on, which may
 * itself start a turn round an outer corner. Both turns are routines run by m_Engine, and while
 * one plays MoveSideways sets neither state nor stick. They make the body kinematic and place it
 * step by step, then give it back to physics. The probes share SideCast and compare what they hit
 * with m_CurrentLedgeTransform.
 */
#include "engine/animation/animator.h"
#include "game/creature/human/climbing/climbing_ability.h"

namespace game {
namespace {

constexpr int kClimbBlockerLayer = 21;
constexpr float kSideCapsuleCentre = 1.5f;  // above the feet
constexpr float kInnerCornerReach = 0.6f;

}  // namespace

void ClimbingAbility::MoveSideways(float direction) {
    CheckToTurn();
    // CheckToTurn may just have started a turn. Going on would let CanClimbSide start a second
    // routine on top of it, or set a state over the turning one.
    if (m_Engine->IsCoroutinePlaying()) return;
    const bool isFree = CanClimbSide(direction, true, Owner().Position());
    if (isFree && m_CurrentStatePlaying == m_BracedLookStateName) SetState(m_BracedHangStateName);
    if (!isFree && m_CurrentStatePlaying == m_BracedHangStateName) SetState(m_BracedLookStateName);
    // A blocked body that dangles gets 0 and stays still. A braced one still gets the stick, since
    // it has by now gone over to the look state.
    m_AnimatorManager->SetHorizontalParameter(isFree || bWallOnFoot ? direction * m_MoveMultiplier : 0, 0.1f);
}

std::optional<RaycastHit> ClimbingAbility::SideCast(Vec3 feet, Vec3 direction, float distance) const {
    const Vec3 centre = feet + kUp * kSideCapsuleCentre;
    // The capsule's ends are the centres of its round caps, so the radius comes off the half
    // height. With 0.75 and 0.1 they lie 0.275 above and below the centre, and the capsule spans
    // 1.125 to 1.875 above the feet.
    const Vec3 half = kUp * (m_SideCapsuleHeight / 2 - m_SideCapsuleRadius);
    return Physics::CapsuleCast(centre + half, centre - half, m_SideCapsuleRadius, direction, distance,
                                m_ClimbableMask | LayerMask::Of({kClimbBlockerLayer}), triggers);
}

bool ClimbingAbility::LedgeGoesOn(Vec3 feet, float direction) const {
    const Vec3 side = Cross(frontHit.normal, kUp) * Sign(direction);
    const auto hit =
        SideCast(feet + side * m_SideDistanceFromCharacter, -frontHit.normal, m_SideMaxDistanceToCast);
    // The nearest hit must be the held ledge itself. Another climbable object or a blocker in
    // front of it counts as the ledge's end.
    return hit && hit->object == m_CurrentLedgeTransform;
}

bool ClimbingAbility::CanClimbSide(float direction, bool canTurn, Vec3 feet) {
    // A resting stick counts as free, which brings the look state back to the braced one in
    // MoveSideways.
    if (direction == 0 || LedgeGoesOn(feet, direction)) return true;
    // A body still catching the ledge is not moved: its hold is shifted along instead.
    if (!canTurn) return false;

    const Vec3 side = Owner().Right() * Sign(direction);
    const Vec3 beyond = feet + side * (m_SideDistanceFromCharacter + m_SideCapsuleRadius);
    // This puts the cast's start past the ledge's end and deeper than the wall's front. Cast back
    // towards the body, it then meets the end face, whose normal gives the new side to hang from.
    const Vec3 inward = Owner().Forward() * (m_ForwardDeltaFromLedge + 2 * m_SideCapsuleRadius);
    const auto end = SideCast(beyond + inward, -side, m_SideMaxDistanceToCast);
    if (!end || end->object != m_CurrentLedgeTransform) return false;

    // The corner is level with the feet: as far to the side as the end face, and as far forward as
    // the wall's front.
    const Vec3 corner = feet + Project(end->point - feet, side) + Owner().Forward() * m_ForwardDeltaFromLedge;
    const Vec3 newNormal = Normalized(Flat(end->normal));
    const Vec3 arrival =
        corner + Owner().Forward() * m_CharacterOffsetOnSide + newNormal * m_ForwardDeltaFromLedge;
    // The turn needs room in two places: nothing to climb and no blocker straight ahead beyond the
    // end, and no ground where the body would arrive.
    const bool isBlocked =
        SideCast(beyond, Owner().Forward(), m_SideMaxDistanceToCast) ||
        !Physics::OverlapSphere(arrival + kUp, Capsule().Radius(), m_Engine->GroundMask()).empty();
    if (!isBlocked) {
        m_Engine->StartPositioning(TurnOuterCorner(corner, newNormal, direction));
        return true;
    }
    // This is how far the body has come past its closest allowed place. With the corner 0.3 to the
    // side and an offset of 0.5, the excess is 0.2 towards the corner, and a braced body slides
    // back by that much. The small tolerance keeps it from starting a new slide over a trifle.
    const Vec3 excess = Project(feet - corner, side) + side * m_CharacterOffsetOnSide;
    if (bWallOnFoot && Dot(excess, side) > m_SideCapsuleRadius / 10)
        m_Engine->StartPositioning(SlideTo(feet - excess, Owner().Rotation(), 0.05f));
    return false;
}

// It swings about the corner, with its hands still walking along.
Routine ClimbingAbility::TurnOuterCorner(Vec3 corner, Vec3 newNormal, float direction) {
    const Vec3 from = Owner().Position() - corner;
    const Vec3 to = Owner().Forward() * m_CharacterOffsetOnSide + newNormal * m_ForwardDeltaFromLedge;
    const Quat facing = Owner().Rotation();
    // The two arms lie nearly opposite each other, so the shorter angle could lead through the
    // wall. Repeat forces the sign instead: to the right, a signed angle of 170 becomes a sweep of
    // -190.
    const float sweep = Repeat(-Sign(direction) * SignedAngle(from, to, kUp), 360) * -Sign(direction);
    const float seconds = m_TimeToTurnLedge * (bWallOnFoot ? 1 : 2);
    m_SideAdjustment = true;
    Body().SetKinematic(true);
    for (float done = 0; done < 1;) {
        done = Clamp01(done + Time::FixedStep() / seconds);
        // The distance from the corner starts and ends at the lengths of the two arms, and at
        // halfway, where the sine is 1, is exactly m_ForwardDeltaFromLedge.
        const float radius =
            Lerp(Lerp(Length(from), Length(to), done), m_ForwardDeltaFromLedge, std::sin(done * kPi));
        Owner().SetPose(corner + AngleAxis(sweep * done, kUp) * Normalized(from) * radius,
                        Slerp(facing, FacingWall(newNormal), SmoothStep(0, 1, done)));
        m_AnimatorManager->SetHorizontalParameter(Sign(direction));
        RunIK();
        co_await PhysicsStep();
    }
    Body().SetKinematic(false);
    m_SideAdjustment = false;
}

void ClimbingAbility::CheckToTurn() {
    const float direction = Controls().HorizontalInput();
    if (direction == 0) return;
    for (const RaycastHit& wall :
         SweepForWalls(Owner().Position(), Owner().Right() * direction, kInnerCornerReach)) {
        const auto top = CastLedgeFromTop(wall);
        if (!top) continue;
        const std::string& right = bWallOnFoot ? m_BracedTurnRightStateName : m_HangTurnRightStateName;
        const std::string& left = bWallOnFoot ? m_BracedTurnLeftStateName : m_HangTurnLeftStateName;
        // The first wall with a ledge on top wins, and the search stops there, so one call starts
        // one turn at most.
        return m_Engine->StartPositioning(TurnInnerCorner({wall, *top}, direction > 0 ? right : left));
    }
}

Routine ClimbingAbility::TurnInnerCorner(Grip grip, std::string state) {
    // Far enough from the old wall for its shoulders.
    const Vec3 from = Owner().Position();
    const Vec3 to = HangPosition(grip) - Owner().Forward() * m_CharacterOffsetOnSide;
    const Quat facing = Owner().Rotation();
    SetState(state);
    Body().SetKinematic(true);
    for (float done = 0; done < 1;) {
        co_await PhysicsStep();
        const Animator& animator = *m_Engine->m_Animator;
        // During a fade the turn is still the next state, not the current one. Looking only at the
        // current one would hold the body back until the fade was over.
        const StateInfo playing = animator.IsInTransition() ? animator.NextState() : animator.CurrentState();
        // The body follows the clip rather than a clock. It is halfway at 0.45 of the clip and
        // arrives at 0.9, a little before the clip ends.
        if (playing.IsName(state)) done = Clamp01(playing.normalizedTime / 0.9f);
        Owner().SetPose(Lerp(from, to, done), Slerp(facing, FacingWall(grip.front.normal), done));
    }
    Body().SetKinematic(false);
    SetState(IdleState());
}

}  // namespace game
