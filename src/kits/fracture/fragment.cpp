/*
 * Turns one piece of a broken mesh into a rigid body, and later into a shrinking remnant that
 * physics no longer moves. Launch comes first, since it sets the body, sizes and scale that the
 * rest rely on. Crumble then switches the components off and leaves the object to Shrink.
 */
#include "kits/fracture/fragment.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "kits/fracture/fracturer.h"

namespace engine {
namespace {

constexpr float kMass = 5;             // kg, whatever its size: debris must not knock vehicles about
constexpr float kExtraGravity = 0.9f;  // a share of the real thing
constexpr float kHardLanding = 7;      // m/s
constexpr float kSpeck = 0.001f;       // of its size

}  // namespace

void Fragment::Launch(const fracture::ShatteredMesh::Piece& piece, Vec3 velocity, Vec3 spinAxis,
                      Fracturer& owner) {
    fracturer = owner;
    const Vec3 scale = Owner().WorldScale();
    radius = Length(piece.hull->bounds.Extents() * scale);
    // The largest axis, so that an uneven scale cannot make the reach too short.
    reach = piece.reach * std::max({scale.x, scale.y, scale.z});
    color = piece.color;
    solid = true;
    launchScale = Owner().LocalScale();

    body = Owner().AddComponent<Rigidbody>([](Rigidbody& made) {
        made.SetMass(kMass);
        made.SetAngularDrag(0.5f);
    });
    Owner().AddComponent<MeshCollider>([&](MeshCollider& made) {
        made.SetMesh(piece.hull);
        made.SetConvex(true);
        made.SetFriction(0.9f);
        made.SetBounce(0.15f);
    });
    body->SetVelocity(velocity);
    // Large pieces turn more slowly: a radius of 1 gives 3.75, and 5 gives 1.5.
    body->SetAngularVelocity(spinAxis * (6 / (1 + radius * 0.6f)));
    fracturer->RaiseDust(Owner().Position(), radius, color);
}

bool Fragment::IsResting() const {
    constexpr float kStill = 1;  // m/s
    // Once it is no body, kept rubble counts as resting, and a piece shrinking to nothing does
    // not.
    return solid ? Length(body->Velocity()) < kStill : share > 0;
}

Vec3 Fragment::Velocity() const {
    return body->Velocity();
}

// Not while it rests: each push would keep it from falling asleep.
void Fragment::FixedUpdate() {
    if (!landed && !body->IsSleeping() && !IsResting())
        body->AddForce(kGravity * kExtraGravity, ForceMode::Acceleration);
}

void Fragment::OnCollisionEnter(const Collision& collision) {
    if (landed || collision.rigidbody || collision.contacts.empty() ||
        collision.contacts.front().normal.y < 0.5f)
        return;
    // A soft touch leaves it unlanded, so a harder one later still raises dust.
    if (collision.relativeVelocity.y < kHardLanding) return;
    landed = true;
    fracturer->RaiseDust(collision.contacts.front().point, radius, color);
}

void Fragment::Crumble(float seconds, Vec3 drift, float keep) {
    if (!IsShown()) return;
    if (solid) {
        for (const auto& component : Owner().Components()) component->SetEnabled(false);
    }
    solid = false;
    // The share can only fall: rubble kept at 0.4 sinks to nothing when given 0, but a vanishing
    // piece never grows back.
    share = std::min(share, keep);
    shrinking.Stop();
    shrinking = StartRoutine(Shrink(seconds, drift));
}

Routine Fragment::Shrink(float seconds, Vec3 drift) {
    const Vec3 from = Owner().LocalScale();
    // Taken from the launch scale, so that a second shrink does not compound the first.
    const Vec3 to = launchScale * std::max(share, kSpeck);
    for (float t = 0; t < 1; t += Time::Delta() / seconds) {
        Owner().Translate(drift * Time::Delta(), Space::World);
        Owner().SetLocalScale(Lerp(from, to, SmoothStep(0, 1, t)));
        co_await NextFrame();
    }
    Owner().SetLocalScale(to);
}

}  // namespace engine
