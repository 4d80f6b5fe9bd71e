#include "kits/fracture/wreck.h"

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "kits/fracture/fracturer.h"

namespace engine {
namespace {

constexpr float kSinkTime = 0.9f;  // seconds
constexpr float kPieceMass = 5;    // kg, whatever its size: debris must not knock vehicles about

/// A flying piece. It falls faster than is true, which suits a toy town, and raises dust where it lands.
class Fragment : public Behaviour {
public:
    Ref<Fracturer> fracturer;
    Ref<Rigidbody> body;
    float size = 1;
    Color color;

private:
    void FixedUpdate() override {
        constexpr float kExtraGravity = 0.9f;
        if (!landed) body->AddForce(kGravity * kExtraGravity, ForceMode::Acceleration);
    }

    void OnCollisionEnter(const Collision& collision) override {
        constexpr float kHardLanding = 5;  // m/s
        if (landed || collision.rigidbody || collision.contacts.empty()) return;
        if (Dot(collision.relativeVelocity, kUp) < kHardLanding) return;
        landed = true;
        fracturer->RaiseDust(collision.contacts.front().point, size, color);
    }

    bool landed = false;
};

/// The foot is blown out from under what stands on it.
Vec3 BurstVelocity(Vec3 point, const Bounds& whole, RandomStream& dice) {
    const float speed = 3 + 1.1f * std::sqrt(Length(whole.Size()));
    const float height = InverseLerp(whole.min.y, whole.max.y, point.y);
    const Vec3 outwards = Normalized(Flat(point - whole.Center()) + Flat(dice.OnUnitSphere()) * 0.2f);
    return speed * (outwards * Lerp(1, 0.55f, height) * dice.Range(0.55f, 1.15f) +
                    kUp * (0.45f + 0.6f * height) * dice.Range(0.8f, 1.2f));
}

Rigidbody& AddBody(Object& piece, const Asset<Mesh>& hull) {
    auto& body = piece.AddComponent<Rigidbody>([](Rigidbody& made) {
        made.SetMass(kPieceMass);
        made.SetAngularDrag(0.5f);
    });
    piece.AddComponent<MeshCollider>([&](MeshCollider& made) {
        made.SetMesh(hull);
        made.SetConvex(true);
        made.SetFriction(0.9f);
        made.SetBounce(0.15f);
    });
    return body;
}

}  // namespace

void Wreck::Build(const fracture::ShatteredMesh& shattered, const MeshRenderer& original,
                  Fracturer& fracturer, RandomStream& dice) {
    const Object& source = original.Owner();
    const Bounds whole = shattered.mesh->bounds.Transformed(source.WorldMatrix());
    const int layer = std::max(LayerNamed("Fragment"), 0);
    floor = whole.min.y;

    for (size_t i = 0; i < shattered.pieces.size(); ++i) {
        const auto& shape = shattered.pieces[i];
        const float size = Length(shape.hull->bounds.Size() * source.WorldScale()) / 2;
        Object& piece = Object::Create(shattered.mesh->bones[i].name, Owner());
        piece.SetLayer(layer);
        piece.SetPose(source.TransformPoint(shape.center), source.Rotation());
        piece.SetLocalScale(source.WorldScale());

        Rigidbody& body = AddBody(piece, shape.hull);
        body.SetVelocity(BurstVelocity(piece.Position(), whole, dice));
        body.SetAngularVelocity(dice.OnUnitSphere() * (6 / (1 + size * 0.6f)));
        piece.AddComponent<Fragment>([&](Fragment& made) {
            made.fracturer = fracturer;
            made.body = body;
            made.size = size;
            made.color = shape.color;
        });
        fracturer.RaiseDust(piece.Position(), size, shape.color);
    }

    Owner().AddComponent<MeshRenderer>([&](MeshRenderer& made) {
        made.SetMesh(shattered.mesh);
        made.SetMaterials(original.Materials());
        made.tint = original.tint;
    });
    // Long enough for the top to come down, and to lie a moment.
    After(2.2f + 0.55f * std::sqrt(whole.Size().y), [this] { Sink(); });
}

void Wreck::Sink() {
    if (sinking) return;
    sinking = true;
    for (Object* piece : Owner().Children()) {
        for (const auto& component : piece->Components()) component->SetEnabled(false);
    }
    StartRoutine(ShrinkAway());
}

Routine Wreck::ShrinkAway() {
    std::vector<std::pair<Vec3, Vec3>> placesAndScales;
    for (const Object* piece : Owner().Children())
        placesAndScales.emplace_back(piece->Position(), piece->LocalScale());

    for (float t = 0; t < 1; t += Time::Delta() / kSinkTime) {
        for (size_t i = 0; i < placesAndScales.size(); ++i) {
            auto [place, scale] = placesAndScales[i];
            place.y = Lerp(place.y, std::min(place.y, floor), t * t);
            Owner().Child(i)->SetPosition(place);
            Owner().Child(i)->SetLocalScale(scale * (1 - t * t));
        }
        co_await NextFrame();
    }
    Destroy(Owner());
}

}  // namespace engine
