#include "kits/fracture/fragment.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "kits/fracture/fracturer.h"

namespace engine {
namespace {

constexpr float kMass = 5;              // kg, whatever its size: debris must not knock vehicles about
constexpr float kExtraGravity = 0.9f;   // a share of the real thing
constexpr float kHardLanding = 7;       // m/s
constexpr float kLargestThatLasts = 4;  // metres of radius; a larger one would hide the street
constexpr float kCollapseTime = 1.6f;   // seconds
constexpr float kLargeLingers = 2.5f;   // seconds
constexpr float kSpeck = 0.001f;        // of its size

}  // namespace

void Fragment::Launch(const fracture::ShatteredMesh::Piece& piece, Vec3 velocity, Vec3 spinAxis,
                      Fracturer& owner) {
    fracturer = owner;
    const Vec3 scale = Owner().WorldScale();
    radius = Length(piece.hull->bounds.Extents() * scale);
    reach = piece.reach * std::max({scale.x, scale.y, scale.z});
    color = piece.color;
    solid = true;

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
    body->SetAngularVelocity(spinAxis * (6 / (1 + radius * 0.6f)));
    fracturer->RaiseDust(Owner().Position(), radius, color);
}

Vec3 Fragment::Velocity() const {
    return body->Velocity();
}

void Fragment::FixedUpdate() {
    if (!landed && !body->IsSleeping()) body->AddForce(kGravity * kExtraGravity, ForceMode::Acceleration);
}

void Fragment::OnCollisionEnter(const Collision& collision) {
    if (landed || collision.rigidbody || collision.contacts.empty() ||
        collision.contacts.front().normal.y < 0.5f)
        return;
    if (collision.relativeVelocity.y < kHardLanding) return;
    landed = true;
    fracturer->RaiseDust(collision.contacts.front().point, radius, color);
    // Long enough to be seen where it fell.
    if (radius > kLargestThatLasts)
        After(kLargeLingers, [this] { Crumble(kCollapseTime, kDown * radius / (2 * kCollapseTime)); });
}

void Fragment::Crumble(float seconds, Vec3 drift) {
    if (!solid && !settled) return;
    solid = settled = false;
    for (const auto& component : Owner().Components()) component->SetEnabled(false);
    StartRoutine(Shrink(seconds, drift));
}

void Fragment::Settle() {
    // Still there to the camera, which looks through it.
    solid = false;
    settled = true;
    body->SetKinematic(true);
}

Routine Fragment::Shrink(float seconds, Vec3 drift) {
    const Vec3 scale = Owner().LocalScale();
    for (float t = 0; t < 1; t += Time::Delta() / seconds) {
        Owner().Translate(drift * Time::Delta(), Space::World);
        Owner().SetLocalScale(scale * (1 - SmoothStep(0, 1, t)));
        co_await NextFrame();
    }
    Owner().SetLocalScale(scale * kSpeck);
}

}  // namespace engine
