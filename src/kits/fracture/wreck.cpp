#include "kits/fracture/wreck.h"

#include <algorithm>
#include <optional>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "kits/fracture/fragment.h"

namespace engine {
namespace {

// Seconds.
constexpr float kLieTime = 5;  // after the top has come down, before the pieces settle
constexpr float kSinkTime = 0.9f;
constexpr float kGiveWayTime = 0.22f;
// Metres.
constexpr float kClearAhead = 3;      // in front of the camera
constexpr float kSmallestRubble = 7;  // across the original's ground: a lamp or a car leaves none
constexpr float kSpill = 3;           // beyond the original's ground that rubble still lies
constexpr float kRubbleReach = 1.6f;  // of a piece of rubble, which lies half buried: a low heap to walk over
constexpr float kBuried = 0.4f;       // of that reach, which stands above the floor
// A heap is drawn in every view of its street, so it keeps to fewer corners than a building had.
constexpr size_t kMostRubbleCorners = 3000;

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
    ground = whole;
    // What moved, such as a vehicle, leaves nothing on a lot.
    leavesRubble = Length(Flat(whole.Size())) >= kSmallestRubble && !source.GetComponentInParent<Rigidbody>();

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
        // It will be gone before a coarser one has paid for itself: its own mesh stands in at every distance,
        // so that no view coarsens it in the frame that it is first seen.
        made.farMesh = shattered.mesh;
        made.farDistance = 0;
        made.SetMaterials(original.Materials());
        made.tint = original.tint;
    });
    // Long enough for the top to come down, and to be looked at.
    After(2.2f + 0.42f * std::sqrt(whole.Size().y) + kLieTime, [this] { Settle(); });
}

int Wreck::BodyCount() const {
    return static_cast<int>(
        std::ranges::count_if(fragments, [](const auto& fragment) { return fragment->IsSolid(); }));
}

void Wreck::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || BodyCount() == 0) return;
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

bool Wreck::OnGround(const Fragment& fragment) const {
    const Vec3 place = fragment.Owner().Position();
    const auto within = [](float at, float from, float to) {
        return at >= from - kSpill && at <= to + kSpill;
    };
    return fragment.IsResting() && within(place.x, ground.min.x, ground.max.x) &&
           within(place.z, ground.min.z, ground.max.z);
}

void Wreck::Settle() {
    if (settled) return;
    settled = true;
    const std::vector<bool> keeps = RubbleKept();
    for (size_t i = 0; i < fragments.size(); ++i) {
        Fragment& fragment = *fragments[i];
        const float height = std::max(fragment.Owner().Position().y - ground.min.y, 0.0f);
        if (keeps[i]) {
            const float share = std::min(1.0f, kRubbleReach / fragment.Reach());
            const float above = fragment.Reach() * share * kBuried;
            fragment.Crumble(kSinkTime, kDown * std::max(height - above, 0.0f) / kSinkTime, share);
        } else {
            fragment.Crumble(kSinkTime, kDown * height / kSinkTime);
        }
    }
    if (leavesRubble)
        After(kSinkTime, [this, keeps] { Bake(keeps); });
    else
        Destroy(Owner(), kSinkTime);
}

std::vector<bool> Wreck::RubbleKept() const {
    std::vector<bool> keeps(fragments.size());
    if (!leavesRubble) return keeps;
    const Mesh& skinned = *GetComponent<MeshRenderer>()->GetMesh();
    std::vector<size_t> corners(skinned.bones.size());
    for (const Mesh::Skin& skin : skinned.skin) ++corners[skin.bones[0]];
    size_t kept = 0;
    for (size_t i = 0; i < fragments.size(); ++i) {
        if (!OnGround(*fragments[i]) || kept + corners[i] > kMostRubbleCorners) continue;
        kept += corners[i];
        keeps[i] = true;
    }
    return keeps;
}

void Wreck::Bake(const std::vector<bool>& keeps) {
    MeshRenderer& renderer = *GetComponent<MeshRenderer>();
    const Mesh& skinned = *renderer.GetMesh();
    const Mat4 toWreck = glm::inverse(Owner().WorldMatrix());
    std::vector<std::optional<Mat4>> places(skinned.bones.size());
    for (size_t i = 0; i < fragments.size(); ++i) {
        if (keeps[i])
            places[i] = toWreck * fragments[i]->Owner().WorldMatrix() * skinned.bones[i].inverseBind;
    }

    auto baked = std::make_shared<Mesh>();
    std::vector<std::optional<uint32_t>> moved(skinned.vertices.size());
    for (size_t v = 0; v < skinned.vertices.size(); ++v) {
        const std::optional<Mat4>& place = places[skinned.skin[v].bones[0]];
        if (!place) continue;
        Mesh::Vertex vertex = skinned.vertices[v];
        vertex.position = *place * Vec4(vertex.position, 1);
        vertex.normal = Normalized(glm::transpose(glm::inverse(glm::mat3(*place))) * vertex.normal);
        moved[v] = static_cast<uint32_t>(baked->vertices.size());
        baked->vertices.push_back(vertex);
    }
    for (const Mesh::Slot& slot : skinned.slots) {
        const auto first = static_cast<uint32_t>(baked->indices.size());
        for (uint32_t i = slot.firstIndex; i + 2 < slot.firstIndex + slot.indexCount; i += 3) {
            const uint32_t* corners = &skinned.indices[i];
            if (!moved[corners[0]] || !moved[corners[1]] || !moved[corners[2]]) continue;
            baked->indices.insert(baked->indices.end(),
                                  {*moved[corners[0]], *moved[corners[1]], *moved[corners[2]]});
        }
        baked->slots.push_back({first, static_cast<uint32_t>(baked->indices.size()) - first});
    }
    for (const Ref<Fragment>& fragment : fragments) Destroy(fragment->Owner());
    fragments.clear();
    if (baked->indices.empty()) return Destroy(Owner());

    baked->RecalculateBounds();
    const Asset<Mesh> rubbleMesh{std::move(baked)};
    renderer.SetMesh(rubbleMesh);
    renderer.farMesh = rubbleMesh;
    renderer.castShadows = false;  // it lies too low to throw much
    Owner().SetName("Rubble");
    rubble = true;
}

void Wreck::Sink() {
    if (rubble) {
        StartRoutine(Subside(kSinkTime));
        return;
    }
    for (const Ref<Fragment>& fragment : fragments) {
        const float height = std::max(fragment->Owner().Position().y - ground.min.y, 0.0f);
        fragment->Crumble(kSinkTime, kDown * height / kSinkTime);
    }
    settled = true;
    Destroy(Owner(), kSinkTime);
}

Routine Wreck::Subside(float seconds) {
    const float depth = ground.min.y - Owner().GetComponent<MeshRenderer>()->GetBounds().max.y;
    for (float t = 0; t < seconds; t += Time::Delta()) {
        Owner().Translate(kUp * depth * Time::Delta() / seconds, Space::World);
        co_await NextFrame();
    }
    Destroy(Owner());
}

}  // namespace engine
