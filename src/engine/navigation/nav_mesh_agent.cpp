/*
 * Ties an object to its place in a surface's crowd. An agent joins at `Start` or when enabled
 * again, and leaves when disabled; orders are kept in its own fields, so they outlast that. For
 * each step of the crowd `FeelGround` has to come before `Follow`, which turns the measured ground
 * error into the object's height.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/describe.h"
#include "engine/core/find.h"
#include "engine/navigation/internal/crowd.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

constexpr float kProbeStride = 0.6f;     // metres
constexpr float kProbeReach = 0.7f;      // metres above and below the mesh, for an agent of no width
constexpr float kLiftSpeed = 2;          // m/s
constexpr float kSlowestTurning = 0.3f;  // m/s; below this it is only being jostled

}  // namespace

REGISTER_TYPE(NavMeshAgent);
REGISTER_TYPE(NavMeshObstacle);

void NavMeshAgent::Describe(Fields<NavMeshAgent>& f) {
    f.Field("radius", &NavMeshAgent::radius);
    f.Field("speed", &NavMeshAgent::speed);
    f.Field("acceleration", &NavMeshAgent::acceleration);
    f.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    f.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    f.Field("baseOffset", &NavMeshAgent::baseOffset);
    f.Field("isStopped", &NavMeshAgent::isStopped);
    f.Field("updatePosition", &NavMeshAgent::updatePosition);
    f.Field("updateRotation", &NavMeshAgent::updateRotation);
    f.Watch("isOnNavMesh", &NavMeshAgent::IsOnNavMesh);
    f.Watch("velocity", &NavMeshAgent::Velocity);
    f.Watch("remainingDistance", &NavMeshAgent::RemainingDistance);
    f.Action("SetDestination", &NavMeshAgent::SetDestination);
    f.Action("Warp", &NavMeshAgent::Warp);
}

void NavMeshAgent::SetDestination(Vec3 point) {
    // An unchanged point returns before `destinationChanged` is set, so a repeated order does not
    // count as a new one.
    if (!IsFinite(point) || destination == point) return;
    // Until the path is known, so that nobody takes a new order for done.
    if (!destination || remainingDistance <= stoppingDistance)
        remainingDistance = Length(Flat(point - Owner().Position()));
    destination = point;
    destinationChanged = true;
}

void NavMeshAgent::ResetPath() {
    destination.reset();
    destinationChanged = true;
    remainingDistance = 0;
}

void NavMeshAgent::Warp(Vec3 point) {
    Owner().SetPosition(point + kUp * baseOffset);
    if (!surface) return;
    // Leaving and joining chooses the surface afresh and zeroes both velocities; the destination
    // stays.
    Leave();
    Join();
}

void NavMeshAgent::SetNextPosition(Vec3 point) {
    if (IsOnNavMesh()) surface->Internal().Move(*this, point);
}

// The first time waits for `Start`, when the whole scene is there.
void NavMeshAgent::OnEnable() {
    if (joinedBefore) Join();
}

void NavMeshAgent::Join() {
    joinedBefore = true;
    surface = NavMeshSurface::For(radius);
    if (surface) surface->Internal().Add(*this);
}

void NavMeshAgent::Leave() {
    if (surface) surface->Internal().Remove(*this);
    surface = nullptr;
    slot = -1;
    velocity = desiredVelocity = kZero;
}

void NavMeshAgent::FeelGround(Vec3 place, LayerMask ground) {
    if (!updatePosition) return;
    firstProbe = !probedAt;
    if (!firstProbe && Distance(*probedAt, place) <= kProbeStride) return;
    probedAt = place;
    // With a radius of 0.5 the reach is 0.825: the ray starts that far above the mesh and ends as
    // far below it.
    const float reach = kProbeReach + radius * 0.25f;
    const auto hit = Physics::Raycast(place + kUp * reach, kDown, 2 * reach, ground);
    // A miss, or a hit on something with a rigid body, keeps the previous error. `probedAt` has
    // already moved, so the next try comes only after another stride.
    if (hit && !hit->rigidbody) groundError = hit->point.y - place.y;
}

void NavMeshAgent::Follow(Vec3 place, float seconds) {
    Object& object = Owner();
    Quat rotation = object.Rotation();
    // Faces where the agent wants to go, not where it is being pushed. At 360 degrees a second, a
    // step of 0.02 s turns it by 7.2 degrees at most.
    if (updateRotation && Length(Flat(desiredVelocity)) > kSlowestTurning)
        rotation = RotateTowards(rotation, LookRotation(Flat(desiredVelocity)), angularSpeed * seconds);

    Vec3 position = object.Position();
    if (updatePosition) {
        // The first probe sets the height at once; later ones ease it. At 2 m/s and 0.02 s a step,
        // an error of 0.1 m is taken up as 0.04, 0.08, 0.1.
        lift = firstProbe ? groundError : MoveTowards(lift, groundError, kLiftSpeed * seconds);
        position = place + kUp * (lift + baseOffset);
    }
    // One that stands still leaves its colliders and bones at rest.
    if (Distance(position, object.Position()) > 1e-3f || rotation != object.Rotation())
        object.SetPose(position, rotation);
    // Read back from the object, because a shift of a millimetre or less without a turn is not
    // applied.
    placed = object.Position();
}

void NavMeshObstacle::Describe(Fields<NavMeshObstacle>& f) {
    f.Field("radius", &NavMeshObstacle::radius);
}

void NavMeshObstacle::Start() {
    // Agents of different sizes may walk on different surfaces, so the obstacle goes into each one
    // found.
    for (const auto& surface : FindObjectsOfType<NavMeshSurface>()) surface->Internal().Add(*this);
}

}  // namespace engine
