#include "engine/physics/internal/fixture.h"

#include "engine/physics/internal/simulation.h"

namespace engine::physics {

void Fixture::Note(Change change) {
    if (!collider.IsLive()) return;
    // Only the first change since the last `CatchUp` queues it: a `Placement` and then a `Shape`
    // make one entry, with `Shape` pending.
    if (pending == Change::None) Service<Simulation>().changedColliders.emplace_back(collider);
    pending = std::max(pending, change);
}

void Fixture::NoteMoved() {
    Note(Change::Placement);
}

void Fixture::CatchUp() {
    const Change change = std::exchange(pending, Change::None);
    if (!collider.IsLive() || change == Change::None) return;
    constexpr float kScaleTolerance = 1e-4f;
    const bool rescaled = Greatest(glm::abs(collider.Owner().WorldScale() - scale)) > kScaleTolerance;
    // A fixture that got no shape last time has no leaf, so any later change tries again. A new
    // owner that leads to the same body needs no more than `Follow`.
    if (change == Change::Shape || rescaled || !IsPlaced() ||
        (change == Change::Owner && FindBody() != body)) {
        Remove();
        Insert();
    } else {
        Follow();
    }
    WatchOnlyBelowBody();
}

// The body looks after its own moves and those of what is above it, and of its scale.
void Fixture::WatchOnlyBelowBody() {
    int levels = 0;
    // A collider on the body's own object counts 0 levels, one two objects below it counts 2.
    // Without a body the walk ends at the null above the root, having counted the whole chain.
    const Object* top = body ? &body->component.Owner() : nullptr;
    for (const Object* object = &collider.Owner(); object != top; object = object->Parent().Get()) {
        if (!object) return collider.WatchTransformBelow(std::numeric_limits<int>::max());
        ++levels;
    }
    collider.WatchTransformBelow(levels);
}

Body* Fixture::FindBody() const {
    for (const Object* object = &collider.Owner(); object; object = object->Parent().Get()) {
        const Ref<Rigidbody> found = object->GetComponent<Rigidbody>();
        if (found && found->IsLive()) return &found->Internal();
    }
    return nullptr;
}

// From the local placements alone, so that it stays exactly the same however the body moves.
Pose Fixture::PoseInBody() const {
    Pose pose;
    const Object* top = &body->component.Owner();
    for (const Object* object = &collider.Owner(); object && object != top; object = object->Parent().Get()) {
        // A `Pose` has no scale, so the parent's is worked into the position: 2 along an axis
        // below a parent scaled by 3 becomes 6.
        const Vec3 above = object->Parent() ? object->Parent()->WorldScale() : kOne;
        pose = Pose{object->LocalPosition() * above, object->LocalRotation()} * pose;
    }
    return pose;
}

void Fixture::Insert() {
    Simulation& simulation = Service<Simulation>();
    Body* holder = FindBody();
    scale = collider.Owner().WorldScale();
    shape = collider.MakeShape(scale, holder && holder->IsDynamic());
    if (!shape.geometry) return;
    // The solver's callbacks get from a shape back to its fixture through this pointer.
    shape.geometry->setUserPointer(this);
    body = holder;
    layer = collider.Owner().Layer();
    touches = Service<LayerTable>().CollidesWith(layer);
    isTrigger = collider.IsTrigger();
    insertedAtStep = simulation.steps;

    lastPose = body ? PoseInBody() : Pose::Of(collider.Owner());
    // `Place` multiplies the holder's pose by `local`. With a body the holder is the body, so the
    // object's pose in it belongs here; without one the holder is the object itself.
    local = body ? lastPose * shape.offset : shape.offset;
    if (body) return body->Attach(*this);
    Place(lastPose);
    // The obstacle copies placement and bounds, so it comes after `Place`. Triggers get none.
    if (!isTrigger) obstacle = simulation.dynamics.AddObstacle(*this);
}

void Fixture::Follow() {
    const Pose pose = body ? PoseInBody() : Pose::Of(collider.Owner());
    if (std::exchange(lastPose, pose) == pose) return;
    if (body) {
        local = pose * shape.offset;
        return body->MovePart(*this);
    }
    Simulation& simulation = Service<Simulation>();
    // Inserted at step 10 and moved before step 11, it does not roam yet; moved at 11, it does,
    // and stays so.
    roams = roams || simulation.steps > insertedAtStep;
    const Bounds before = bounds;
    Place(pose);
    if (!obstacle) return;
    simulation.dynamics.MoveObstacle(*obstacle, *this);
    // Both places matter: what rested on it has lost its hold, and what it now reaches has to
    // respond.
    simulation.WakeWithin(before);
    simulation.WakeWithin(bounds);
}

void Fixture::Place(const Pose& holder) {
    Simulation& simulation = Service<Simulation>();
    placement = ToBullet(holder * local);
    bounds = shape.BoundsAt(placement);
    simulation.index.Update(*this);
    simulation.triggers.NoteStirred(*this);
}

void Fixture::Remove() {
    if (!IsPlaced()) return;
    Simulation& simulation = Service<Simulation>();
    simulation.index.Remove(*this);
    if (!isTrigger) simulation.WakeWithin(bounds);
    if (obstacle) simulation.dynamics.RemoveObstacle(*obstacle);
    obstacle.reset();
    if (body) std::exchange(body, nullptr)->Detach(*this);
}

bool Fixture::CanTouch(const Fixture& other) const {
    if (this == &other || !touches.Has(other.layer)) return false;
    return !body || !other.body || !body->IsKinOf(*other.body);
}

}  // namespace engine::physics
