#include "kits/camera_rig/keep_clear.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

/// A ray beside the arm, and how much of the arm it takes away when it is wholly blocked.
struct Whisker {
    float degrees;
    float weight;
};
constexpr Whisker kWhiskers[] = {{-30, 0.5f}, {-20, 0.75f}, {-10, 0.9f}, {10, 0.9f}, {20, 0.75f}, {30, 0.5f}};
// Above the arm too, for awnings and eaves that come down on it as it turns.
constexpr Whisker kHighWhiskers[] = {{10, 0.75f}, {20, 0.5f}};

// Each stage keeps this much more room than the next needs, so that no cast starts out touching.
constexpr float kSpareRoom = 0.04f;

// What a free share is remembered by among the comfortable shares, whose walls lie at -1, 0 or 1.
constexpr float kNotAWall = 2;

constexpr float kLowestPivot = 0.4f;  // of its height over the subject
constexpr float kAtRest = 0.001f;

// Swings up that are tried in turn, in degrees, when less than this share of the arm is free; the first that
// frees the arm wins: a little lower first, to stay under an awning rather than go up into it, then higher
// and higher. Coming back toward level asks for more room, so that the arm does not rock between two swings.
constexpr float kSwings[] = {0, -10, 15, 30, 45, 60};
constexpr float kShortArm = 0.55f;
constexpr float kFreeToLower = 0.75f;
constexpr float kSwingTime = 0.3f;
constexpr float kQuickSwingTime = 0.06f;
constexpr float kHemmedIn = 1.2f;  // metres of free arm
// Where even a swing up leaves the arm short, as with a wall at the subject's back, the arm slides round
// along the wall, as far from it as one of these of the way out for every metre along, when that frees this
// much more of it.
constexpr float kOffTheWall[] = {0.2f, 0.6f};
constexpr float kRoomToSidestep = 0.15f;
constexpr float kLeaving = 2;    // metres a second
constexpr float kSteepest = 80;  // degrees that the view may look up or down at its subject
// How far ahead the arm's turn and the subject's way are followed, to draw in before a wall that they come
// to.
constexpr float kLookAhead = 0.4f;          // seconds
constexpr float kFurthestAhead = 60;        // degrees
constexpr float kShortestTravel = 0.2f;     // metres
constexpr float kVelocitySmoothing = 0.1f;  // seconds
constexpr int kAheadSteps = 5;
constexpr float kEarly = 0.5f;        // of the time until a wall on the way, by which the arm has drawn in
constexpr float kFastestDrawIn = 48;  // metres a second
constexpr float kFastest = 60;        // metres a second, beyond which the subject was put somewhere else
constexpr float kSlowest = 1;         // metres a second for a subject that is on its way
constexpr float kSharpestBend = 360;  // degrees a second

float Yaw(Vec3 way) {
    return std::atan2(way.x, way.z) * kRadToDeg;
}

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
    f.Watch("swing", &KeepClear::swing);
    f.Watch("sidestep", &KeepClear::sidestep);
}

Vec3 KeepClear::Place(Vec3 wanted, float seconds) {
    if (!subject) return wanted;
    felt.clear();
    const Vec3 wantedPlace = wanted;
    const Vec3 at = WithRoom(subject->Position());
    Vec3 rise = kZero;
    if (pivot) {
        // On a short arm a high pivot would leave the subject below the picture.
        const Vec3 drop = kUp * ((pivot->Position().y - at.y) * Lerp(kLowestPivot - 1, 0, share));
        wanted += drop;
        rise = pivot->Position() + drop - at;
    }
    const Vec3 from = Start(at, rise);
    if (seconds > 0)
        sidestep =
            SmoothDamp(sidestep, WantedSidestep(from, wanted - from), sidestepSpeed, kSwingTime, seconds);
    const Vec3 level = AngleAxis(sidestep, kUp) * (wanted - from);
    if (seconds > 0) {
        // Hemmed in so closely that the lens would come into the subject, it swings at once.
        const bool hemmedIn = FreeShare(from, Swing(level, swing) * level) * Length(level) < kHemmedIn;
        swing = SmoothDamp(swing, WantedSwing(from, level), swingSpeed,
                           hemmedIn ? kQuickSwingTime : kSwingTime, seconds);
    }
    const Vec3 arm = Swing(level, swing) * level;
    const float free = SeenShare(from, arm, FreeShare(from, arm));
    const Ahead ahead = LookAhead(at, from, rise, arm, seconds);
    const float goal = std::min({free, ComfortableShare(from, arm, WallSide(sidestep)), ahead.free});
    if (seconds > 0)
        share = SmoothDamp(share, goal, shareSpeed, goal < share ? drawInTime : letOutTime, seconds);
    if (share > ahead.most) {
        share = ahead.most;
        shareSpeed = std::min(shareSpeed, 0.0f);
    }
    if (share > free) {
        share = free;
        shareSpeed = 0;
    }
    holdingBack = share < 1 - kAtRest || std::abs(swing) > kAtRest || std::abs(sidestep) > kAtRest;
    const Vec3 placed = from + arm * share;
    // A camera that looks up from below its subject is held short by the ground, and keeps looking up.
    if (wantedPlace.y >= subject->Position().y) {
        Turn(subject->Position() - wantedPlace, subject->Position() - placed);
    } else {
        turnedYaw = turnedPitch = 0;
    }
    return placed;
}

void KeepClear::Turn(Vec3 wantedLook, Vec3 look) {
    const auto pitch = [](Vec3 way) {
        return std::clamp(std::atan2(-way.y, Length(Flat(way))) * kRadToDeg, -kSteepest, kSteepest);
    };
    if (Length(Flat(look)) < kAtRest || Length(Flat(wantedLook)) < kAtRest) return;
    turnedYaw = DeltaAngle(Yaw(wantedLook), Yaw(look));
    turnedPitch = pitch(look) - pitch(wantedLook);
}

Quat KeepClear::Aim(Quat rotation) const {
    return AngleAxis(turnedYaw, kUp) * rotation * AngleAxis(turnedPitch, kRight);
}

float KeepClear::Room(Vec3 from, Vec3 arm, float degrees, float wall) const {
    const Vec3 swung = Swing(arm, degrees) * arm;
    return std::min(FreeShare(from, swung), ComfortableShare(from, swung, wall));
}

float KeepClear::BestRoom(Vec3 from, Vec3 arm, float wall) const {
    float best = 0;
    for (const float degrees : arm.y < 0 ? std::span(kSwings, 1) : std::span(kSwings)) {
        best = std::max(best, Room(from, arm, degrees, wall));
        if (best >= kFreeToLower) break;
    }
    return best;
}

float KeepClear::WantedSidestep(Vec3 from, Vec3 arm) const {
    const bool aside = std::abs(sidestep) > kAtRest;
    const float here = BestRoom(from, arm, 0);
    if (here >= (aside ? kFreeToLower : kShortArm)) return 0;
    // The wall that leaves the arm short, seen level from where the arm starts.
    const Vec3 ahead = Normalized(Flat(arm));
    if (ahead == kZero) return 0;
    const auto wall = Physics::Raycast(from, ahead, Length(arm), obstacles);
    const Vec3 out = wall && Blocks(*wall) ? Normalized(Flat(wall->normal)) : kZero;
    if (out == kZero) return aside ? sidestep : 0;
    // The arm starts to slide round only for a subject that stands or creeps against the wall, and comes back
    // when the subject runs from the wall: sliding would turn the view, and the way that the stick leads,
    // under a running subject, which soon leaves the arm room behind it.
    if (aside ? Dot(velocity, -ahead) > kLeaving : Length(Flat(velocity)) > kLeaving) return 0;
    const Vec3 along = Normalized(Cross(kUp, out));
    // Along the wall either way, a little out from it, or further out past what stands along it; the way that
    // it already takes, and then the nearer to the wall, wins a tie.
    float best = 0;
    float bestRoom = here + kRoomToSidestep;
    for (const float side : {1.0f, -1.0f}) {
        for (const float off : kOffTheWall) {
            const float degrees = SignedAngle(ahead, Normalized(along * side + out * off), kUp);
            const float room = BestRoom(from, AngleAxis(degrees, kUp) * arm, WallSide(degrees)) +
                               (aside && degrees * sidestep > 0 ? kRoomToSidestep : 0);
            if (room > bestRoom) {
                best = degrees;
                bestRoom = room;
            }
        }
    }
    return best;
}

float KeepClear::WantedSwing(Vec3 from, Vec3 arm) const {
    if (arm.y < 0) return 0;
    float best = 0;
    float bestFree = -1;
    for (const float degrees : kSwings) {
        const float free = Room(from, arm, degrees, WallSide(sidestep));
        if (free >= (std::abs(degrees) < std::abs(swing) - kAtRest ? kFreeToLower : kShortArm))
            return degrees;
        if (free > bestFree + kAtRest) {
            best = degrees;
            bestFree = free;
        }
    }
    return best;
}

Quat KeepClear::Swing(Vec3 arm, float degrees) {
    const Vec3 side = Cross(kUp, arm);
    if (Length(side) < kAtRest) return kNoRotation;
    return AngleAxis(-degrees, Normalized(side));
}

bool KeepClear::IsObstacle(const Collider& collider) const {
    // Loose props are as solid to the view as what stands still, except the body that carries the subject.
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return !body || body != subject->GetComponentInParent<Rigidbody>();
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

std::optional<float> KeepClear::Recalled(Vec3 from, Vec3 way, float wall) const {
    const auto same = [&](const Felt& each) {
        return each.from == from && each.way == way && each.wall == wall;
    };
    const auto found = std::ranges::find_if(felt, same);
    if (found == felt.end()) return {};
    return found->share;
}

float KeepClear::Remember(Vec3 from, Vec3 way, float wall, float share) const {
    felt.push_back({from, way, wall, share});
    return share;
}

float KeepClear::FreeShare(Vec3 from, Vec3 way) const {
    const float length = Length(way);
    if (length < kAtRest) return 1;
    if (const auto known = Recalled(from, way, kNotAWall)) return *known;
    float free = length;
    for (const RaycastHit& hit : Physics::SphereCastAll(from, radius, way, length, obstacles)) {
        if (Blocks(hit)) free = std::min(free, hit.distance);
    }
    // In a gap too narrow for it the ball starts inside the walls, and misses them.
    for (const RaycastHit& hit : Physics::RaycastAll(from, way, length + radius, obstacles)) {
        if (Blocks(hit)) free = std::min(free, std::max(hit.distance - radius, 0.0f));
    }
    return Remember(from, way, kNotAWall, free / length);
}

Vec3 KeepClear::Start(Vec3 at, Vec3 rise) const {
    if (Length(rise) < kAtRest) return at;
    return WithRoom(at + rise * FreeShare(at, rise));
}

void KeepClear::Track(float seconds) {
    const Vec3 seen = subject->Position();
    const Vec3 was = velocity;
    const Vec3 now = (seen - lastSeen) / seconds;
    lastSeen = seen;
    if (Length(now) > kFastest) {
        velocity = kZero;
        bend = 0;
        sidestep = sidestepSpeed = 0;  // the wall that it slid along is elsewhere
        return;
    }
    // Smoothed over a few frames, since the subject may move only on some of them.
    velocity = Lerp(velocity, now, seconds / (seconds + kVelocitySmoothing));
    const bool moving = Length(Flat(was)) > kSlowest && Length(Flat(velocity)) > kSlowest;
    const float bent = moving ? DeltaAngle(Yaw(was), Yaw(velocity)) / seconds : 0;
    bend =
        std::clamp(Lerp(bend, bent, seconds / (seconds + kVelocitySmoothing)), -kSharpestBend, kSharpestBend);
}

KeepClear::Ahead KeepClear::LookAhead(Vec3 at, Vec3 from, Vec3 rise, Vec3 arm, float seconds) {
    const bool going = seconds > 0 && Length(Flat(lastArm)) > kAtRest && Length(Flat(arm)) > kAtRest;
    const float turned = going ? DeltaAngle(Yaw(lastArm), Yaw(arm)) / seconds : 0;
    lastArm = arm;
    if (going) {
        Track(seconds);
    } else {
        lastSeen = subject->Position();
    }
    const float ahead = std::clamp(turned * kLookAhead, -kFurthestAhead, kFurthestAhead);
    // Steps along the way, so as not to miss the corner of a wall that the turn or the subject passes. Each
    // is a time by which the arm must have drawn in, and it draws in evenly until then, but no faster than a
    // guess should make it.
    Ahead found;
    const float quickest = share - kFastestDrawIn * seconds / std::max(Length(arm), kAtRest);
    Vec3 place = at;
    // Where the arm starts at the place last reached, as it does now at the subject's own: a subject stopped
    // by a wall, or one that stands while the arm turns, stays at one place for several steps.
    std::pair<Vec3, Vec3> started{at, from};
    float go = 1;
    for (int step = 1; step <= kAheadSteps; ++step) {
        const float part = static_cast<float>(step) / kAheadSteps;
        // The subject bends its way as it has been doing, up to the first wall on it, so that running at a
        // wall does not pull the camera in. A thin line, since the subject brushes past what a ball would
        // not.
        const float bent = bend * kLookAhead * (part - 0.5f / kAheadSteps);
        const Vec3 way = AngleAxis(bent, kUp) * velocity * (kLookAhead / kAheadSteps);
        if (go == 1 && Length(way) > kAtRest) {
            const auto wall = Physics::Raycast(place, way, Length(way), obstacles);
            go = wall && Blocks(*wall) ? wall->distance / Length(way) : 1;
            place += way * go;
        }
        if (std::abs(ahead * part) < 1 && Distance(place, at) < kShortestTravel) continue;
        // The arm starts where it would there: low in a doorway that the subject goes through.
        if (started.first != place) started = {place, Start(WithRoom(place), rise)};
        const float free = FreeShare(started.second, AngleAxis(ahead * part, kUp) * arm);
        found.free = std::min(found.free, free);
        if (free < share && seconds > 0) {
            const float due = kLookAhead * part * kEarly;
            found.most = std::min(found.most,
                                  std::max(share - (share - free) * std::min(seconds / due, 1.0f), quickest));
        }
    }
    return found;
}

float KeepClear::SeenShare(Vec3 from, Vec3 arm, float most) const {
    constexpr float kStep = 0.05f;
    const Vec3 seen = subject->Position();
    for (float tried = most; tried > 0; tried -= kStep) {
        const Vec3 sight = from + arm * tried - seen;
        const auto hit = Physics::Raycast(seen, sight, Length(sight), obstacles);
        if (!hit || !Blocks(*hit)) return tried;
    }
    return 0;
}

float KeepClear::ComfortableShare(Vec3 from, Vec3 arm, float wall) const {
    if (const auto known = Recalled(from, arm, wall)) return *known;
    const float length = Length(arm);
    float comfortable = 1;
    const auto feel = [&](Quat turn, float weight) {
        const auto hit = Physics::Raycast(from, turn * arm, length, obstacles);
        if (hit && Blocks(*hit)) comfortable = std::min(comfortable, Lerp(1, hit->distance / length, weight));
    };
    // An arm that has slid round along a wall needs no warning of that wall, nor of the eaves over it.
    for (const auto& [degrees, weight] : kWhiskers) {
        if (degrees * wall <= 0) feel(AngleAxis(degrees, kUp), weight);
    }
    if (wall == 0) {
        for (const auto& [degrees, weight] : kHighWhiskers) feel(Swing(arm, degrees), weight);
    }
    return Remember(from, arm, wall, comfortable);
}

float KeepClear::WallSide(float sidestep) {
    // The arm turned away from the wall, so that the wall lies the other way.
    return std::abs(sidestep) > kAtRest ? -Sign(sidestep) : 0;
}

}  // namespace engine
