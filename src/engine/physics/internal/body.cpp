// How a body keeps up with its object, and the object with the body.

#include "engine/physics/internal/body.h"

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {
namespace {

// A smaller move is a nudge, added to the simulated pose; a greater one replaces it.
constexpr float kLongestNudge = 1;
constexpr float kWidestNudge = 20;  // degrees
// Rounding moves an object this much when it changes parent.
constexpr float kNoise = 1e-5f;

// The vector part of a unit quaternion is the axis times the sine of half the angle, so it
// vanishes for equal rotations, even when `a` and `b` have opposite signs.
bool Differ(Quat a, Quat b) {
    const Quat turn = a * Inverse(b);
    return SqrLength({turn.x, turn.y, turn.z}) > kNoise * kNoise;
}

}  // namespace

Body::Body(Rigidbody& component, const BodySettings& settings)
    : component(component), settings(settings), rigid(1, nullptr, nullptr) {
    // Lets `Of` find the way back from a Bullet object to its body.
    rigid.setUserPointer(this);
    // Gyroscopic forces are slow, and make thin limbs wobble.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Body::Enable() {
    fresh = true;
    NoteReshaped();
    RebindColliders(Fixture::Change::Owner);
}

// Each fixture is removed before its change of owner is noted, and the loop relies on `Remove`
// taking it off the list.
void Body::Disable() {
    while (!fixtures.empty()) {
        Fixture* fixture = fixtures.back();
        fixture->Remove();
        fixture->Note(Fixture::Change::Owner);
    }
    Leave();
    Stop();
}

void Body::ChangeKind() {
    Stop();
    fresh = true;
    NoteReshaped();
    // Only a mesh collider chooses between triangles and hull by the kind of body. Triggers are
    // not in `solids` and need no note, being hulls either way.
    for (Fixture* solid : solids) {
        const bool dependsOnKind = dynamic_cast<MeshCollider*>(&solid->collider) != nullptr;
        if (dependsOnKind) solid->Note(Fixture::Change::Shape);
    }
}

void Body::RebindColliders(Fixture::Change change) {
    // Goes by the objects and not by `fixtures`, so that colliders not yet attached hear of it
    // too.
    for (const Ref<Collider>& collider : component.Owner().GetComponentsInChildren<Collider>()) {
        collider->Internal().Note(change);
    }
}

void Body::Leave() {
    while (!links.empty()) links.back()->Release();
    if (IsSimulated()) Service<Simulation>().dynamics.removeRigidBody(&rigid);
}

void Body::NoteMoved() {
    // The exchange has to stay last: if it ran for a body that is then turned away, `queued` would
    // be set without an entry in the list, and later moves would be dropped.
    if (writing || !component.IsLive() || std::exchange(queued, true)) return;
    Service<Simulation>().changedBodies.emplace_back(component);
}

void Body::NoteReshaped() {
    reshaped = true;
    NoteMoved();
}

void Body::CatchUp() {
    // Cleared first, so that a move noted from here on queues the body again.
    queued = false;
    if (!component.IsLive()) return;
    const Vec3 newScale = component.Owner().WorldScale();
    if (Greatest(glm::abs(newScale - scale)) > kNoise) {
        scale = newScale;
        RebindColliders(Fixture::Change::Placement);
        while (!links.empty()) links.back()->Release();
    }
    FollowObject();
    // Comes after `FollowObject`, because `Reshape` places the rigid body by `pose`.
    if (std::exchange(reshaped, false)) Reshape();
}

// Carries over what the object did since it was last seen, not where it is, since an interpolated
// object lags behind its body. With the body at x = 10 and shown at 9.8, an object now found at
// 10.3 has moved by 0.5, so the body goes to 10.5. Position and rotation are judged apart, so one
// may be replaced while the other is nudged.
void Body::FollowObject() {
    const Pose seen = Pose::Of(component.Owner());
    if (std::exchange(fresh, false)) {
        shown = previous = seen;
        return MoveTo(seen);
    }
    // A kinematic body goes exactly where its object is. `previous` is left behind on purpose:
    // `Prepare` gets the velocity from the difference.
    if (!IsDynamic()) {
        if (std::exchange(shown, seen) != seen) MoveTo(seen);
        return;
    }
    const Vec3 shift = seen.position - shown.position;
    const bool shifted = SqrLength(shift) > kNoise * kNoise;
    const bool turned = Differ(seen.rotation, shown.rotation);
    if (!shifted && !turned) return;

    // A nudge inside a step is part of that step's motion, and is smoothed with it.
    const bool inStep = Service<Simulation>().stepping;
    Pose target = pose;
    if (Length(shift) > kLongestNudge) {
        target.position = previous.position = seen.position;
    } else {
        target.position += shift;
        if (!inStep) previous.position += shift;
    }
    if (turned && Angle(seen.rotation, shown.rotation) > kWidestNudge) {
        target.rotation = previous.rotation = seen.rotation;
    } else if (turned) {
        const Quat turn = seen.rotation * Inverse(shown.rotation);
        target.rotation = glm::normalize(turn * pose.rotation);
        if (!inStep) previous.rotation = glm::normalize(turn * previous.rotation);
    }
    // Without this the same move would be added again at the next catch-up.
    shown = seen;
    MoveTo(target);
    Wake();
}

void Body::MoveTo(const Pose& target) {
    pose = target;
    // Bullet's transform is that of the centre of mass. With a mass frame 0.5 below an unturned
    // object at height 2, the rigid body is at 1.5, and `FinishStep` undoes the offset to get 2
    // again.
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    PlaceFixtures();
}

void Body::PlaceFixtures() {
    for (Fixture* fixture : fixtures) fixture->Place(pose);
}

void Body::Attach(Fixture& fixture) {
    fixtures.push_back(&fixture);
    // A fresh body has not taken its object's pose yet, so `pose` would put the fixture in the
    // wrong place.
    fixture.Place(fresh ? Pose::Of(component.Owner()) : pose);
    if (fixture.isTrigger) return;
    solids.push_back(&fixture);
    NoteReshaped();
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures, &fixture);
    if (std::erase(solids, &fixture) > 0) NoteReshaped();
}

void Body::FinishStep() {
    pose = FromBullet(rigid.getWorldTransform()) * massFrame.Inverted();
    PlaceFixtures();
}

bool Body::Show(float fraction) {
    // At a fraction of 0.25, a body that went from x = 4 to x = 8 in the last step is shown at 5.
    if (fraction >= 1 || !settings.interpolate) return Write(pose);
    return Write(
        {Lerp(previous.position, pose.position, fraction), Lerp(previous.rotation, pose.rotation, fraction)});
}

bool Body::ShowAgain() {
    return Write(shown);
}

bool Body::Write(Pose target) {
    // A queued body is written even if the target is what was last shown, for the object may have
    // been moved since.
    if (target == shown && !queued) return false;
    queued = false;
    // Keeps `NoteMoved` from taking this move for an order to the body.
    writing = true;
    component.Owner().SetPose(target.position, target.rotation);
    writing = false;
    shown = target;  // until `SeeShown`
    return true;
}

Vec3 Body::ClosestPointOnBounds(Vec3 point) const {
    if (solids.empty()) return component.Owner().Position();
    Bounds all = solids[0]->bounds;
    for (const Fixture* solid : solids) all = all.Including(solid->bounds);
    return all.ClosestPoint(point);
}

}  // namespace engine::physics
