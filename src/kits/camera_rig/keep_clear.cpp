#include "kits/camera_rig/keep_clear.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// A ray beside the arm, and how much of the arm it takes away when it is wholly blocked.
struct Whisker {
    float degrees;
    float weight;
};
constexpr Whisker kWhiskers[] = {{-30, 0.25f}, {-20, 0.5f}, {-10, 0.75f},
                                 {10, 0.75f},  {20, 0.5f},  {30, 0.25f}};

// Each stage keeps this much more room than the next needs, so that no cast starts out touching.
constexpr float kSpareRoom = 0.04f;

constexpr float kLowestPivot = 0.4f;  // of its height over the subject
constexpr float kAtRest = 0.001f;

}  // namespace

REGISTER_TYPE(KeepClear);

void KeepClear::Describe(Fields<KeepClear>& f) {
    f.Required("subject", &KeepClear::subject);
    f.Field("pivot", &KeepClear::pivot);
    f.Field("obstacles", &KeepClear::obstacles);
    f.Field("radius", &KeepClear::radius);
    f.Field("drawInTime", &KeepClear::drawInTime);
    f.Field("letOutTime", &KeepClear::letOutTime);
    f.Watch("share", &KeepClear::share);
}

Vec3 KeepClear::Place(Vec3 wanted, float seconds) {
    if (!subject) return wanted;
    Vec3 from = WithRoom(subject->Position());
    if (pivot) {
        // On a short arm a high pivot would leave the subject below the picture.
        const Vec3 drop = kUp * ((pivot->Position().y - from.y) * Lerp(kLowestPivot - 1, 0, share));
        wanted += drop;
        const Vec3 rise = pivot->Position() + drop - from;
        from = WithRoom(from + rise * FreeShare(from, rise));
    }
    const Vec3 arm = wanted - from;
    const float free = FreeShare(from, arm);
    const float goal = std::min(free, ComfortableShare(from, arm));
    if (seconds > 0)
        share = SmoothDamp(share, goal, shareSpeed, goal < share ? drawInTime : letOutTime, seconds);
    if (share > free) {
        share = free;
        shareSpeed = 0;
    }
    holdingBack = share < 1 - kAtRest;
    return from + arm * share;
}

bool KeepClear::IsObstacle(const Collider& collider) const {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return !body || body->IsKinematic();
}

bool KeepClear::Blocks(const RaycastHit& hit) const {
    return hit.distance > 0 && IsObstacle(*hit.collider);
}

Vec3 KeepClear::WithRoom(Vec3 point) const {
    const float room = radius + kSpareRoom;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, room, obstacles)) {
        const Vec3 away = point - collider->ClosestPoint(point);
        if (IsObstacle(*collider)) point += Normalized(away) * std::max(room - Length(away), 0.0f);
    }
    // Terrain has no closest point. However it slopes, one of the six rays meets it within this.
    const float reach = room * std::sqrt(3.0f);
    for (const Vec3& direction : {kDown, kUp, kRight, -kRight, kForward, -kForward}) {
        const auto hit = Physics::Raycast(point, direction, reach, obstacles);
        if (hit && Blocks(*hit))
            point += hit->normal * std::max(room - Dot(point - hit->point, hit->normal), 0.0f);
    }
    return point;
}

float KeepClear::FreeShare(Vec3 from, Vec3 way) const {
    const float length = Length(way);
    if (length < kAtRest) return 1;
    float free = length;
    for (const RaycastHit& hit : Physics::SphereCastAll(from, radius, way, length, obstacles)) {
        if (Blocks(hit)) free = std::min(free, hit.distance);
    }
    // In a gap too narrow for it the ball starts inside the walls, and misses them.
    for (const RaycastHit& hit : Physics::RaycastAll(from, way, length + radius, obstacles)) {
        if (Blocks(hit)) free = std::min(free, std::max(hit.distance - radius, 0.0f));
    }
    return free / length;
}

float KeepClear::ComfortableShare(Vec3 from, Vec3 arm) const {
    const float length = Length(arm);
    float comfortable = 1;
    for (const auto& [degrees, weight] : kWhiskers) {
        const auto hit = Physics::Raycast(from, AngleAxis(degrees, kUp) * arm, length, obstacles);
        if (hit && Blocks(*hit)) comfortable = std::min(comfortable, Lerp(1, hit->distance / length, weight));
    }
    return comfortable;
}

}  // namespace engine
