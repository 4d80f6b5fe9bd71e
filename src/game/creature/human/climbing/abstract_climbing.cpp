#include "game/creature/human/climbing/abstract_climbing.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/creature/human/climbing/climb_ladder_ability.h"

namespace game {
namespace {

constexpr float kProbeRadius = 0.05f;
constexpr float kSteepestWall = 0.3f;  // of a normal's y
constexpr float kFlattestTop = 0.8f;
constexpr float kTurnPerStep = 0.1f;

}  // namespace

REGISTER_TYPE(ThirdPersonAbstractClimbing);

void ThirdPersonAbstractClimbing::Describe(Fields<ThirdPersonAbstractClimbing>& f) {
    using Self = ThirdPersonAbstractClimbing;
    f.Field("m_ClimbableMask", &Self::m_ClimbableMask);
    f.Field("m_CastCapsuleRadius", &Self::m_CastCapsuleRadius);
    f.Field("m_Iterations", &Self::m_Iterations);
    f.Field("m_VerticalLinecastStartPoint", &Self::m_VerticalLinecastStartPoint);
    f.Field("m_VerticalLinecastEndPoint", &Self::m_VerticalLinecastEndPoint);
    f.Field("m_UpdateCastByVerticalSpeed", &Self::m_UpdateCastByVerticalSpeed);
    f.Field("m_MaxDistanceToFindLedge", &Self::m_MaxDistanceToFindLedge);
    f.Field("m_VerticalDeltaFromLedge", &Self::m_VerticalDeltaFromLedge);
    f.Field("m_ForwardDeltaFromLedge", &Self::m_ForwardDeltaFromLedge);
    f.Field("m_PositioningSmoothnessTime", &Self::m_PositioningSmoothnessTime);
}

void ThirdPersonAbstractClimbing::Awake() {
    ThirdPersonAbility::Awake();
    if (const auto ladder = GetComponent<ClimbLadderAbility>()) m_LadderMask = ladder->LadderMask();
}

void ThirdPersonAbstractClimbing::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    const Vec3 lead = frontHit.normal * Length(Flat(Body().Velocity())) * Time::FixedStep();
    Body().SetUseGravity(false);
    m_Engine->StartPositioning(SlideTo(HangPosition({frontHit, topHit}) + lead, FacingWall(frontHit.normal),
                                       m_PositioningSmoothnessTime));
}

void ThirdPersonAbstractClimbing::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    Capsule().SetEnabled(true);
    Body().SetUseGravity(true);
}

Routine ThirdPersonAbstractClimbing::SlideTo(Vec3 position, Quat rotation, float seconds) {
    Body().SetKinematic(true);
    const float stride = Distance(Owner().Position(), position) / seconds * Time::FixedStep();
    for (float time = 0; time < seconds; time += Time::FixedStep()) {
        Owner().SetPose(MoveTowards(Owner().Position(), position, stride),
                        Lerp(Owner().Rotation(), rotation, kTurnPerStep));
        co_await PhysicsStep();
    }
    // What follows travels along the body's own forward.
    Owner().SetRotation(rotation);
    Body().SetKinematic(false);
}

Vec3 ThirdPersonAbstractClimbing::HangPosition(const Grip& grip) const {
    return Flat(grip.front.point + grip.front.normal * m_ForwardDeltaFromLedge) +
           kUp * (grip.top.point.y - m_VerticalDeltaFromLedge);
}

void ThirdPersonAbstractClimbing::UpdateCharacterPos() {
    // Its place along the ledge is left to the root motion.
    const Vec3 along = Cross(kUp, frontHit.normal);
    const Vec3 correction = ProjectOnPlane(HangPosition({frontHit, topHit}) - Owner().Position(), along);
    Owner().SetPose(Owner().Position() + correction, FacingWall(frontHit.normal));
}

std::vector<RaycastHit> ThirdPersonAbstractClimbing::SweepForWalls(Vec3 feet, Vec3 direction,
                                                                   float distance) const {
    const float radius = m_CastCapsuleRadius;
    auto walls = Physics::CapsuleCastAll(feet + kUp * (m_VerticalLinecastStartPoint - radius),
                                         feet + kUp * (m_VerticalLinecastEndPoint + radius), radius,
                                         direction, distance, m_ClimbableMask, triggers);
    std::erase_if(walls, [](const RaycastHit& hit) {
        return hit.distance == 0 || std::abs(hit.normal.y) >= kSteepestWall;
    });
    for (RaycastHit& wall : walls) wall.normal = Normalized(Flat(wall.normal));
    return walls;
}

bool ThirdPersonAbstractClimbing::HasFoundLedge(bool alreadyClimbing) {
    const Vec3 forward = Owner().Forward();
    std::vector<Grip> grips;
    for (RaycastHit& wall : SweepForWalls(Owner().Position() - forward * (2 * m_CastCapsuleRadius), forward,
                                          m_MaxDistanceToFindLedge + m_CastCapsuleRadius)) {
        if (alreadyClimbing || IsWideEnough(wall)) AddHitsToList(wall, grips);
    }
    if (grips.empty()) return false;
    const Grip& lowest =
        *std::ranges::min_element(grips, {}, [](const Grip& grip) { return grip.top.point.y; });
    frontHit = lowest.front;
    topHit = lowest.top;
    return true;
}

bool ThirdPersonAbstractClimbing::IsWideEnough(RaycastHit& wall) const {
    const Vec3 along = Cross(kUp, wall.normal);
    const int probes = 2 * m_Iterations;
    std::vector<Vec3> touching;
    for (int i = 0; i < probes; ++i) {
        const Vec3 point = wall.point + along * m_CastCapsuleRadius * (3.0f * i / probes - 1.5f);
        if (!Physics::OverlapSphere(point, kProbeRadius, m_ClimbableMask, triggers).empty())
            touching.push_back(point);
    }
    if (touching.empty() || Distance(touching.front(), touching.back()) < m_CastCapsuleRadius) return false;
    wall.point = (touching.front() + touching.back()) / 2.0f;
    return true;
}

void ThirdPersonAbstractClimbing::AddHitsToList(const RaycastHit& wall, std::vector<Grip>& grips) const {
    if (wall.point.y <= Owner().Position().y) return;
    if (!Physics::OverlapSphere(wall.point, kProbeRadius, m_LadderMask, Triggers::Collide).empty()) return;
    if (const auto top = CastLedgeFromTop(wall)) grips.push_back({wall, *top});
}

std::optional<RaycastHit> ThirdPersonAbstractClimbing::CastLedgeFromTop(const RaycastHit& wall) const {
    float end = m_VerticalLinecastEndPoint;
    if (m_UpdateCastByVerticalSpeed) end = Clamp(end + Body().Velocity().y / 10, 0, end);
    const Vec3 start = Owner().Position() + kUp * m_VerticalLinecastStartPoint;
    const Vec3 stride = Normalized(Flat(wall.point - start)) * (m_MaxDistanceToFindLedge / m_Iterations);
    for (int i = 0; i < m_Iterations; ++i) {
        auto top = Physics::Raycast(start + stride * static_cast<float>(i), kDown,
                                    m_VerticalLinecastStartPoint - end, m_ClimbableMask, triggers);
        if (top && top->object == wall.object && top->normal.y > kFlattestTop) return top;
    }
    return std::nullopt;
}

bool ThirdPersonAbstractClimbing::FreeAboveLedge() const {
    // The creature's own unseen bodies are not in the way, so only what it could stand on counts.
    const LayerMask solid = m_Engine->GroundMask();
    const Vec3 forward = Owner().Forward();
    if (!Physics::Raycast(topHit.point + kUp + forward * (2 * Capsule().Radius()), kDown, 1.5f, solid))
        return false;

    const float radius = m_CastCapsuleRadius;
    const Vec3 low = topHit.point + kUp * (radius + 0.1f) - forward * (2 * radius);
    const Vec3 high = low + kUp * (Capsule().Height() / 2 - 2 * radius);
    return !Physics::CapsuleCast(low, high, radius, -frontHit.normal, 4 * radius, solid);
}

}  // namespace game
