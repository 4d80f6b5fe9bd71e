/*
 * Adjusts an animated skeleton to the goals of one IK pass by turning bones in world space. Solve
 * goes from the body outwards: pelvis, chest, head and then the limbs, because moving a parent
 * carries its children along and would spoil a limb that was already placed. Each limb is treated
 * as a triangle of two bones whose lengths stay fixed.
 */
#include "engine/animation/ik_goals.h"

namespace engine {
namespace {

constexpr float kLongestReach = 0.999f;  // of the limb; a locked joint has no side to bend to
constexpr float kWidestLook = 85;        // degrees

void LookToward(const Ref<Object>& bone, Vec3 point, float weight) {
    if (!bone || weight <= 0) return;
    const Vec3 wanted = point - bone->Position();
    const float angle = Angle(bone->Forward(), wanted);
    // Scales the weight so that the turn stops at the limit: for a point 170 degrees away, a
    // weight of 1 becomes 0.5, which is 85 degrees.
    TurnBone(*bone, bone->Forward(), wanted, angle > kWidestLook ? weight * kWidestLook / angle : weight);
}

void Reach(Object& upper, Object& lower, Object& tip, const LimbGoal& goal) {
    const Vec3 start = upper.Position();
    const Vec3 joint = lower.Position();
    const Vec3 target = Lerp(tip.Position(), goal.position, goal.positionWeight);
    const float first = Distance(start, joint);
    const float second = Distance(joint, tip.Position());
    const Vec3 way = Normalized(target - start);
    // With the target at the root of the limb, or a bone of no length, there is no triangle to
    // solve.
    if (way == kZero || first * second == 0) return;

    // Both limits keep the triangle open and `reach` above 0, which the division below needs.
    // Bones of 0.5 and 0.3 reach from 0.2008 to 0.7992.
    const float shortest = std::abs(first - second) + (1 - kLongestReach) * (first + second);
    const float reach = Clamp(Distance(start, target), shortest, (first + second) * kLongestReach);
    // Where the joint would be if the limb swung to the target without bending; this keeps the
    // animated direction of the knee or elbow.
    const Vec3 carried = FromToRotation(tip.Position() - start, way) * (joint - start);
    const Vec3 hinted = Normalized(ProjectOnPlane(goal.hint - start, way));
    Vec3 side = Normalized(Lerp(Normalized(ProjectOnPlane(carried, way)), hinted, goal.hintWeight));
    // A straight limb without a hint, or a hint that cancels the animated side, leaves no
    // direction, so any across the way will do.
    if (side == kZero) side = Perpendicular(way);

    // The law of cosines gives how far along the way the joint lies, and Pythagoras how far out.
    // Two bones of 0.5 with a reach of 0.6 give 0.3 along and 0.4 out.
    const float along = (first * first - second * second + reach * reach) / (2 * reach);
    const float out = std::sqrt(std::max(first * first - along * along, 0.0f));
    TurnBone(upper, joint - start, way * along + side * out, 1);
    // The positions are read again, since turning the upper bone has moved both.
    TurnBone(lower, tip.Position() - lower.Position(), start + way * reach - lower.Position(), 1);
}

}  // namespace

void TurnBone(Object& bone, Vec3 from, Vec3 to, float weight) {
    // The turn is multiplied on the left because its axis is in world space.
    bone.SetRotation(Slerp(kNoRotation, FromToRotation(from, to), weight) * bone.Rotation());
}

void SolveLimb(Object& tip, const LimbGoal& goal) {
    const Ref<Object> lower = tip.Parent();
    if (goal.positionWeight > 0 && lower && lower->Parent()) Reach(*lower->Parent(), *lower, tip, goal);
    // Comes after Reach, whose turns of the parents would carry the tip's rotation away from the
    // goal.
    if (goal.rotationWeight > 0) tip.SetRotation(Slerp(tip.Rotation(), goal.rotation, goal.rotationWeight));
}

IkGoals::IkGoals(Object& skeleton)
    : tips{skeleton.FindDescendant("LeftFoot"), skeleton.FindDescendant("RightFoot"),
           skeleton.FindDescendant("LeftHand"), skeleton.FindDescendant("RightHand")},
      pelvis(skeleton.FindDescendant("Pelvis")),
      chest(skeleton.FindDescendant("Chest")),
      head(skeleton.FindDescendant("Head")) {}

void IkGoals::Solve() {
    if (pelvis && bodyOffset != kZero) pelvis->Translate(bodyOffset, Space::World);
    LookToward(chest, lookAtPosition, lookAtWeight * lookAtBodyWeight);
    LookToward(head, lookAtPosition, lookAtWeight);
    for (size_t i = 0; i < tips.size(); ++i) {
        if (tips[i]) SolveLimb(*tips[i], goals[i]);
    }
    // Goals last for one pass and must be set again for the next. The look-at position and body
    // weight may stay, as they do nothing while lookAtWeight is 0.
    goals = {};
    bodyOffset = kZero;
    lookAtWeight = 0;
}

}  // namespace engine
