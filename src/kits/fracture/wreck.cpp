#include "kits/fracture/wreck.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "kits/fracture/fracturer.h"
#include "kits/fracture/fragment.h"

namespace engine {
namespace {

// Seconds.
constexpr float kSinkTime = 1.2f;
constexpr float kLingers = 3.5f;
constexpr float kGiveWayTime = 0.22f;
constexpr float kClearAhead = 3;  // metres in front of the camera
constexpr float kRubbleHeight =
    1.2f;                        // metres over the foot, below which a piece that has come to rest stays
constexpr float kAtRest = 0.5f;  // m/s

/// Up, outwards and away from the viewer, who is left with something to watch.
Vec3 BurstVelocity(Vec3 point, const Bounds& whole, Vec3 away, RandomStream& dice) {
    const float speed = 3.5f + 1.25f * std::sqrt(Length(whole.Size()));
    const float height = InverseLerp(whole.min.y, whole.max.y, point.y);
    const Vec3 outwards = Normalized(Flat(point - whole.Center()) + Flat(dice.OnUnitSphere()) * 0.2f);
    const Vec3 level = outwards * Lerp(0.9f, 0.4f, height) * dice.Range(0.5f, 1.1f) + away * 0.5f;
    return speed * (level + kUp * (0.75f + 0.45f * height) * dice.Range(0.75f, 1.25f));
}

}  // namespace

void Wreck::Build(const fracture::ShatteredMesh& shattered, const MeshRenderer& original,
                  Fracturer& fracturer, RandomStream& dice) {
    const Object& source = original.Owner();
    const Bounds whole = shattered.mesh->bounds.Transformed(source.WorldMatrix());
    const Ref<Camera> camera = Camera::Main();
    const Vec3 away = camera ? Normalized(Flat(whole.Center() - camera->Owner().Position())) : kZero;
    const int layer = std::max(LayerNamed("Fragment"), 0);
    floor = whole.min.y;

    for (size_t i = 0; i < shattered.pieces.size(); ++i) {
        Object& piece = Object::Create(shattered.mesh->bones[i].name, Owner());
        piece.SetLayer(layer);
        piece.SetPose(source.TransformPoint(shattered.pieces[i].center), source.Rotation());
        piece.SetLocalScale(source.WorldScale());
        const Vec3 velocity = BurstVelocity(piece.Position(), whole, away, dice);
        fragments.emplace_back(piece.AddComponent<Fragment>());
        fragments.back()->Launch(shattered.pieces[i], velocity, dice.OnUnitSphere(), fracturer);
    }

    Owner().AddComponent<MeshRenderer>([&](MeshRenderer& made) {
        made.SetMesh(shattered.mesh);
        made.farMesh = shattered.mesh;  // it will be gone before a coarser one has paid for itself
        made.SetMaterials(original.Materials());
        made.tint = original.tint;
    });
    // Long enough for the top to come down, and to lie several seconds.
    After(kLingers + 0.42f * std::sqrt(whole.Size().y), [this] { Sink(); });
    this->fracturer = fracturer;
}

int Wreck::BodyCount() const {
    return static_cast<int>(
        std::ranges::count_if(fragments, [](const auto& fragment) { return fragment->IsSolid(); }));
}

void Wreck::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    const Vec3 ahead = camera->Owner().Forward();
    // A piece that reaches a corner of the near plane fills that side of the picture with its inside.
    const float lens = Distance(eye, camera->ViewportToWorldPoint({0, 0, camera->nearClip}));
    for (const Ref<Fragment>& fragment : fragments) {
        if (!fragment->IsSolid()) continue;
        const Vec3 place = fragment->Owner().Position();
        const Vec3 nearest = eye + ahead * Clamp(Dot(place - eye, ahead), 0, kClearAhead);
        if (Distance(place, nearest) < fragment->Reach() + lens)
            fragment->Crumble(kGiveWayTime, fragment->Velocity());
    }
}

void Wreck::Sink() {
    bool leavesRubble = false;
    for (const Ref<Fragment>& fragment : fragments) {
        const float height = std::max(fragment->Owner().Position().y - floor, 0.0f);
        if (fragment->IsSolid() && height < kRubbleHeight && Length(fragment->Velocity()) < kAtRest) {
            fragment->Settle();
            leavesRubble = true;
        } else {
            fragment->Crumble(kSinkTime, kDown * height / kSinkTime);
        }
    }
    if (!leavesRubble || !fracturer) return Destroy(Owner(), kSinkTime);
    fracturer->KeepRubble(*this);
}

void Wreck::Clear() {
    for (const Ref<Fragment>& fragment : fragments)
        fragment->Crumble(kSinkTime, kDown * kRubbleHeight / kSinkTime);
    Destroy(Owner(), kSinkTime);
}

}  // namespace engine
