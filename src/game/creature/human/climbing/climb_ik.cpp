#include "game/creature/human/climbing/climb_ik.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"

namespace game {
namespace {

constexpr float kHandFade = 0.05f;  // a pass
constexpr float kFootRadius = 0.1f;
constexpr float kFurthestDrawnIn = 0.3f;

// Along the body's right.
float Inward(Limb hand) {
    return hand == Limb::LeftHand ? 1 : -1;
}

}  // namespace

REGISTER_TYPE(ClimbIK);

void ClimbIK::Describe(Fields<ClimbIK>& f) {
    f.Field("m_RunHandIK", &ClimbIK::m_RunHandIK);
    f.Field("m_RunFootIK", &ClimbIK::m_RunFootIK);
    f.Field("m_RunBodyIK", &ClimbIK::m_RunBodyIK);
    f.Field("m_DistanceToCast", &ClimbIK::m_DistanceToCast);
    f.Field("m_HandLayers", &ClimbIK::m_HandLayers);
    f.Field("m_FeetLayers", &ClimbIK::m_FeetLayers);
    f.Field("m_HandHorOffset", &ClimbIK::m_HandHorOffset);
    f.Field("m_HandVertOffset", &ClimbIK::m_HandVertOffset);
    f.Field("m_HandCenterOffset", &ClimbIK::m_HandCenterOffset);
    f.Field("m_HandCapsuleRadius", &ClimbIK::m_HandCapsuleRadius);
    f.Field("m_HandCapsuleHeight", &ClimbIK::m_HandCapsuleHeight);
    f.Field("m_HandIKSmooth", &ClimbIK::m_HandIKSmooth);
    f.Field("m_RightFootWallOfsset", &ClimbIK::m_RightFootWallOfsset);
    f.Field("m_LeftFootWallOfsset", &ClimbIK::m_LeftFootWallOfsset);
    f.Field("m_BodyAdjusmentOnHang", &ClimbIK::m_BodyAdjusmentOnHang);
    f.Watch("OnHang", &ClimbIK::onHang);
}

void ClimbIK::Awake() {
    animator = GetComponent<Animator>();
}

void ClimbIK::RunIK(const RaycastHit& topHit, LayerMask climbableMask) {
    lastRunTime = Time::Now();
    ledgeHeight = topHit.point.y;
    FindHandHold(leftHand, climbableMask | m_HandLayers);
    FindHandHold(rightHand, climbableMask | m_HandLayers);
    FindFootHold(leftFoot, m_LeftFootWallOfsset);
    FindFootHold(rightFoot, m_RightFootWallOfsset);
}

Vec3 ClimbIK::Reference(Limb limb) const {
    const Vec3 end = animator->IK().Bone(limb)->Position();
    return end - Project(end - Owner().Position(), Owner().Forward());
}

void ClimbIK::FindHandHold(Hold& hand, LayerMask mask) {
    const Vec3 reference = Flat(Reference(hand.limb)) + kUp * ledgeHeight;
    const Vec3 half = kUp * (m_HandCapsuleHeight / 2);
    const auto hit = Physics::CapsuleCast(reference + half, reference - half, m_HandCapsuleRadius,
                                          Owner().Forward(), m_DistanceToCast, mask, Triggers::Collide);
    float& delta = HandDelta(hand.limb);
    delta = Lerp(delta, hit ? 0 : kFurthestDrawnIn, 0.2f);
    if (hit) hand.onWall = hit->point;
}

void ClimbIK::FindFootHold(Hold& foot, float wallOffset) {
    const auto hit = Physics::SphereCast(Reference(foot.limb), kFootRadius, Flat(Owner().Forward()),
                                         m_DistanceToCast, m_FeetLayers);
    foot.onWall.reset();
    if (hit) foot.onWall = hit->point + hit->normal * wallOffset;
}

void ClimbIK::OnAnimatorIK(int) {
    bodyOffset = Lerp(bodyOffset, onHang ? m_BodyAdjusmentOnHang : 0, 0.25f);
    if (m_RunBodyIK) animator->IK().bodyOffset = Owner().Forward() * bodyOffset;

    // Frames may come faster than steps.
    const bool isHolding = Time::Now() - lastRunTime < 2 * Time::FixedStep();
    handWeight = Clamp01(handWeight + (isHolding ? m_HandIKSmooth : -kHandFade));
    for (Hold* hand : {&leftHand, &rightHand}) {
        if (handWeight == 0 && !isHolding) hand->onWall.reset();
        if (m_RunHandIK && hand->onWall) PlaceHand(*hand);
    }
    if (!m_RunFootIK || !isHolding || onHang) return;
    for (const Hold* foot : {&leftFoot, &rightFoot}) {
        if (foot->onWall) PlaceFoot(*foot);
    }
}

void ClimbIK::PlaceHand(const Hold& hand) {
    Vec3 local = Owner().InverseTransformPoint(animator->IK().Bone(hand.limb)->Position());
    local.x += Inward(hand.limb) * (m_HandCenterOffset + HandDelta(hand.limb));
    local.z = Owner().InverseTransformPoint(*hand.onWall).z - m_HandHorOffset;
    LimbGoal& goal = animator->IK()[hand.limb];
    goal.position = Owner().TransformPoint(local);
    goal.position.y = std::max(goal.position.y, ledgeHeight + m_HandVertOffset);
    goal.rotation = Owner().Rotation() * Euler(-90, 0, 0);  // the fingers lie over the lip
    goal.positionWeight = goal.rotationWeight = handWeight;
}

void ClimbIK::PlaceFoot(const Hold& foot) {
    const Vec3 animated = animator->IK().Bone(foot.limb)->Position();
    LimbGoal& goal = animator->IK()[foot.limb];
    goal.position = animated + Project(*foot.onWall - animated, Owner().Forward());
    goal.positionWeight = 1;
}

}  // namespace game
