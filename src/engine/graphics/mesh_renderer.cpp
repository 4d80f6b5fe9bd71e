/*
 * Draws plain and skinned meshes, choosing for each view and shadow how detailed a mesh to submit.
 * Bones are looked up by name once and kept in the mesh's own order, then turned into matrices at
 * each submission. The blend-shaped copy, the bound bones and their marks are caches filled by
 * const methods, so whatever changes the mesh, skeleton or weights has to drop the ones that
 * depend on it. Bounds come from how far each bone's vertices reach, without skinning a single
 * vertex.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/showing.h"
#include "engine/graphics/coarse_meshes.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/lanes.h"
#include "engine/graphics/per_asset.h"
#include "engine/graphics/placing.h"
#include "engine/mesh/mesh.h"

namespace engine {
namespace {

// The weight at which a blend shape's offsets apply in full: 25 moves each vertex by a quarter of
// its offset.
constexpr float kFullWeight = 100;

/// For each bone, the distance to the farthest vertex that it moves; negative when it moves none.
struct BoneReaches {
    // Starting at -1 tells a bone that moves nothing from one whose only vertices lie exactly on
    // it, with a reach of 0.
    explicit BoneReaches(const Mesh& mesh) : byBone(mesh.bones.size(), -1) {
        for (size_t v = 0; v < mesh.skin.size(); ++v) {
            // Measured from the first bone whatever the weights say, because `GetBounds` uses it
            // to enclose a whole compact figure around that bone.
            whole =
                std::max(whole, Length(Vec3(mesh.bones[0].inverseBind * Vec4(mesh.vertices[v].position, 1))));
            for (size_t i = 0; i < mesh.skin[v].bones.size(); ++i) {
                // A slot of no weight still names some bone, which must not gain a reach from a
                // vertex that it does not move.
                if (mesh.skin[v].weights[i] == 0) continue;
                const size_t bone = mesh.skin[v].bones[i];
                // The inverse bind matrix takes the vertex into the bone's own space, so its
                // length there is its distance from the bone.
                const Vec3 local = mesh.bones[bone].inverseBind * Vec4(mesh.vertices[v].position, 1);
                byBone[bone] = std::max(byBone[bone], Length(local));
            }
        }
    }

    std::vector<float> byBone;
    float whole = 0;  // from the first bone to any vertex
};

/// The top rows of `AffineProduct(world, inverseBind)`, to the bit, from the top rows of `inverseBind`: a
/// frame works out thousands of them.
MatrixRows Unbound(const Mat4& world, const std::array<Vec4, 3>& unbind) {
    // Each row of the product is the three rows of `unbind` weighted by one row of `world`. The
    // unused bottom row is 0, 0, 0, 1, so the world's translation touches the last lane alone.
    const std::array<Lanes, 3> by{LanesOf(unbind[0]), LanesOf(unbind[1]), LanesOf(unbind[2])};
    MatrixRows rows;
    for (int r = 0; r < 3; ++r) {
        Lanes row = by[0] * world[0][r] + by[1] * world[1][r] + by[2] * world[2][r];
        row[3] += world[3][r];
        rows[r] = Vec4(row[0], row[1], row[2], row[3]);
    }
    return rows;
}

// Adds to what the vertices already hold, so several shapes can be applied to one mesh in turn.
void ApplyShape(Mesh& mesh, const Mesh::BlendShape& shape, float share) {
    for (const Mesh::BlendShape::Offset& offset : shape.offsets) {
        mesh.vertices[offset.vertex].position += offset.position * share;
        mesh.vertices[offset.vertex].normal += offset.normal * share;
    }
}

}  // namespace

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f.Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh);
    f.Property("skeleton", &MeshRenderer::Skeleton, &MeshRenderer::SetSkeleton);
    f.Property("blendShapes", &MeshRenderer::blendShapes, &MeshRenderer::SetBlendShapes);
    f.Field("farMesh", &MeshRenderer::farMesh);
    f.Field("farDistance", &MeshRenderer::farDistance);
    f.Field("compact", &MeshRenderer::compact);
    f.Action("SetBlendShapeWeight", &MeshRenderer::SetBlendShapeWeight);
    f.Watch("lookedThroughBones", &MeshRenderer::LookedThroughBones);
    f.AfterLoad(&MeshRenderer::CheckNames);
}

void MeshRenderer::CheckNames(Reader& reader) {
    if (!mesh) return;
    for (const auto& [name, weight] : blendShapes) {
        if (!HasBlendShape(name)) reader.Error("unknown blend shape \"{}\"", name);
    }
    // Without a skeleton of its own, code may yet give it one.
    for (const Mesh::Bone& bone : mesh->bones) {
        if (skeleton && !FindBone(bone.name)) reader.Error("the skeleton has no bone \"{}\"", bone.name);
    }
    // Names must agree in order as well as in number: `SubmitBones` writes one set of matrices in
    // the order of `mesh`, and a skinned far mesh is drawn with that same set.
    if (farMesh && !farMesh->skin.empty() &&
        !std::ranges::equal(farMesh->bones, mesh->bones, {}, &Mesh::Bone::name, &Mesh::Bone::name)) {
        reader.Error("the far mesh has other bones than the mesh");
    }
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    // Now, while the bones are still at home: a ragdoll may later take them elsewhere.
    if (mesh) Bones();
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    // The shaped copy was built from the previous mesh.
    shaped = nullptr;
    if (IsLive() && !IsRestless()) WatchTransform();
    // Setting the same skeleton again is what drops the old mesh's bones and binds those of the
    // new one.
    SetSkeleton(skeleton);
}

void MeshRenderer::SetSkeleton(Ref<Object> value) {
    skeleton = value;
    bones.clear();
    // New bones all start out marked as moving. Were the old pair kept, `MovingBones` would take
    // those marks for finished ones.
    movesOf = {};
    if (mesh && IsLive()) Bones();
    BoundsChanged();
}

bool MeshRenderer::HasBlendShape(const std::string& name) const {
    return mesh && std::ranges::count(mesh->blendShapes, name, &Mesh::BlendShape::name) > 0;
}

void MeshRenderer::SetBlendShapes(std::map<std::string, float> weights) {
    blendShapes = std::move(weights);
    shaped = nullptr;
    BoundsChanged();
}

void MeshRenderer::SetBlendShapeWeight(const std::string& name, float weight) {
    // Leaving early when nothing changes also spares the shaped copy, which would otherwise be
    // built anew.
    if (weight == GetBlendShapeWeight(name) || !HasBlendShape(name)) return;
    blendShapes[name] = weight;
    shaped = nullptr;
    BoundsChanged();
}

float MeshRenderer::GetBlendShapeWeight(const std::string& name) const {
    const auto found = blendShapes.find(name);
    return found == blendShapes.end() ? 0 : found->second;
}

// Gives the mesh itself while every weight is 0, so other methods compare the result with
// `mesh.Shared()` to learn whether blend shapes are in use. Otherwise it makes a private copy once
// and keeps it until a setter drops it.
const std::shared_ptr<const Mesh>& MeshRenderer::Shaped() const {
    const auto inUse = [](const auto& entry) { return entry.second != 0; };
    if (std::ranges::none_of(blendShapes, inUse)) return mesh.Shared();
    if (shaped) return shaped;
    // Bones and blend shapes are not copied, so those must be read from `mesh` and not from the
    // result.
    auto made = std::make_shared<Mesh>(Mesh{mesh->vertices, mesh->indices, mesh->slots, mesh->skin});
    for (const Mesh::BlendShape& shape : mesh->blendShapes) {
        const float weight = GetBlendShapeWeight(shape.name);
        if (weight != 0) ApplyShape(*made, shape, weight / kFullWeight);
    }
    // The offsets may have pushed vertices beyond the original box, and `GetBounds` relies on this
    // one for an unskinned mesh.
    made->RecalculateBounds();
    return shaped = std::move(made);
}

bool MeshRenderer::CanMerge() const {
    const auto solid = [](const Material& material) {
        return material.blend == BlendMode::Opaque && material.color.a >= 1 &&
               std::ranges::count(material.keywords, "_SHIES_AWAY") == 0;
    };
    const bool plain = CanBakeTint(tint) && (!farMesh || farMesh->skin.empty());
    // The test for a missing mesh has to come first, since `Shaped()` and the loop below read
    // through it.
    if (!mesh || IsRestless() || !plain || IsLookedThrough() || Shaped() != mesh.Shared()) return false;
    for (size_t slot = 0; slot < mesh->slots.size(); ++slot) {
        if (!solid(*GetSharedMaterial(slot))) return false;
    }
    return true;
}

// A skinned mesh can change its shape while its own object stands still, since its bones are
// objects of their own.
bool MeshRenderer::IsRestless() const {
    return mesh && !mesh->skin.empty();
}

Ref<Object> MeshRenderer::FindBone(const std::string& name) const {
    Object& root = skeleton ? *skeleton : Owner();
    const Ref<Object> below = root.FindDescendant(name);
    // A descendant wins over the root when both bear the name. When neither does, the result is an
    // empty reference.
    return below || root.Name() != name ? below : Ref<Object>(root);
}

// Needs a mesh. The result is empty for an unskinned one, and otherwise has an entry for each bone
// of the mesh, so that indices match those in the skin. A bone that is not found keeps its place
// with an empty reference, and is not looked for again until the list is cleared.
const std::vector<MeshRenderer::BoundBone>& MeshRenderer::Bones() const {
    if (!bones.empty() || mesh->skin.empty()) return bones;
    const BoneReaches& reaches = Service<PerAsset<Mesh, BoneReaches>>().Get(mesh.Shared());
    wholeReach = reaches.whole;
    for (size_t i = 0; i < mesh->bones.size(); ++i) {
        bones.push_back(
            {FindBone(mesh->bones[i].name), reaches.byBone[i], true, ToRows(mesh->bones[i].inverseBind)});
    }
    return bones;
}

Bounds MeshRenderer::GetBounds() const {
    // Room for blend shapes, which the reaches leave out.
    constexpr float kSlack = 1.15f;
    if (!mesh) return {Owner().Position(), Owner().Position()};
    if (mesh->skin.empty()) return Shaped()->bounds.Transformed(Owner().WorldMatrix());

    const auto around = [](const Object& bone, float reach) {
        const Vec3 scale = glm::abs(bone.WorldScale());
        // The largest axis counts, so that the box holds however the bone is turned: a reach of
        // 0.5 under a scale of 1, 2, 1 becomes 0.5 * 1.15 * 2 = 1.15.
        reach *= kSlack * std::max({scale.x, scale.y, scale.z});
        return Bounds{bone.Position() - reach, bone.Position() + reach};
    };
    // When the first bone is missing, even a compact figure falls through to the sum of its bones.
    if (const Object* first = compact ? Bones().front().object.Get() : nullptr)
        return around(*first, wholeReach);

    std::optional<Bounds> all;
    for (const BoundBone& bone : Bones()) {
        if (bone.reach < 0) continue;
        const Object* object = bone.object.Get();
        // Vertices on a missing bone are drawn in their rest pose at the renderer's object, so the
        // mesh's own box stands in for the bone's.
        const Bounds part =
            object ? around(*object, bone.reach) : mesh->bounds.Transformed(Owner().WorldMatrix());
        all = all ? all->Including(part) : part;
    }
    return all.value_or(Bounds{});
}

bool MeshRenderer::IsBone(const Object& object) const {
    return mesh && !mesh->skin.empty() &&
           std::ranges::any_of(Bones(), [&](const BoundBone& bone) { return bone.object == object; });
}

void MeshRenderer::SetLookedThroughBone(const Object& bone, bool value) {
    // Clears out dead references and any earlier entry for this bone, so that it is listed once at
    // most and one call with false is enough to show it again.
    std::erase_if(lookedThroughBones, [&](const Ref<Object>& hidden) { return !hidden || hidden == bone; });
    if (value) lookedThroughBones.emplace_back(bone);
}

const std::vector<MeshRenderer::BoundBone>& MeshRenderer::MovingBones() const {
    const std::vector<BoundBone>& bound = Bones();
    const Mesh* far = farMesh && !farMesh->skin.empty() ? farMesh.Get() : nullptr;
    // `farMesh` is a public field that can change without a setter, so the marks are checked
    // against the pair of meshes they were made for.
    if (movesOf == std::pair(mesh.Get(), far)) return bound;
    movesOf = {mesh.Get(), far};
    auto& reaches = Service<PerAsset<Mesh, BoneReaches>>();
    const std::vector<float>* farReaches = far ? &reaches.Get(farMesh.Shared()).byBone : nullptr;
    for (size_t i = 0; i < bones.size(); ++i) {
        // With another number of bones the indices cannot be matched, so every bone is then taken
        // to move something.
        const bool farMoves = farReaches && (farReaches->size() != bones.size() || (*farReaches)[i] >= 0);
        bones[i].moves = bones[i].reach >= 0 || farMoves;
    }
    return bound;
}

size_t MeshRenderer::SubmitBones(DrawList& list) const {
    const size_t first = list.bones.size();
    const std::vector<BoundBone>& bound = MovingBones();
    // The shaders never read a bone that no vertex hangs on, of this mesh or of any that stands in for it.
    list.bones.resize(first + bound.size());
    for (size_t i = 0; i < bound.size(); ++i) {
        if (!bound[i].moves) continue;
        // What hangs on a missing bone keeps its rest pose, and what hangs on a hidden one shrinks to a
        // point.
        const Object* object = bound[i].object.Get();
        const bool hidden = object && !lookedThroughBones.empty() &&
                            std::ranges::count(lookedThroughBones, bound[i].object) > 0;
        MatrixRows& rows = list.bones[first + i];
        if (hidden) {
            // A scale of zero puts all the vertices of the bone at its position, and their
            // triangles lose their area.
            rows = ToRows(Compose(object->Position(), kNoRotation, kZero));
        } else if (object) {
            rows = Unbound(object->WorldMatrix(), bound[i].unbind);
        } else {
            rows = ToRows(Owner().WorldMatrix());
        }
    }
    return first;
}

// Tries the cheapest choice first and falls back towards the full mesh. A mesh with blend shapes
// in use is never coarsened, though the far mesh may still take its place.
const std::shared_ptr<const Mesh>& MeshRenderer::MeshFor(const View& view, const Sighting& sighting,
                                                         bool shadow) const {
    // What may be lost, as a share of half the view's height: about 4 pixels of 720.
    constexpr float kDetail = 0.011f;
    constexpr float kShadowDetail = 0.02f;
    if (view.fullDetail) return Shaped();
    // A shadow shows no wool, so a plain figure's is its least.
    const bool least = sighting.detail == Detail::Least || (sighting.detail == Detail::Plain && shadow);
    if (least && Shaped() == mesh.Shared()) return LeastMesh();
    if (farMesh && (shadow || sighting.distance > farDistance)) return farMesh.Shared();
    if (mesh->skin.empty() || Shaped() != mesh.Shared()) return Shaped();
    // A far mesh that was supplied replaces automatic coarsening, so up close at full detail the
    // mesh is shown as it is.
    if (farMesh && sighting.detail == Detail::Full) return mesh.Shared();

    const Ref<Object>& root = Bones().front().object;
    // Dividing by the length of `kOne` makes an even scale of 2 come out as 2.
    const float scale = Length((root ? *root : Owner()).WorldScale()) / Length(kOne);
    // Measured to the near side of the figure: at a distance of 10 with a radius of 2 it is 8, and
    // it is 0 for a view from within.
    const float nearest = std::max(sighting.distance - sighting.radius, 0.0f);
    // The allowed loss is turned into the mesh's own units. Where half the view is 5 high, the
    // picture may lose 5 * 0.011 = 0.055, which for a figure at scale 2 is 0.0275.
    const float detail = view.HalfHeightAt(nearest) * (shadow ? kShadowDetail : kDetail) / scale;
    const CoarseMeshes& coarse = Service<PerAsset<Mesh, CoarseMeshes>>().Get(mesh.Shared());
    // A plain figure within its far distance is coarsened as far as it can be and still keep its outline.
    const auto* within = sighting.detail == Detail::Plain
                             ? coarse.Within(std::max(detail, coarse.FinestCell()))
                             : coarse.Within(detail);
    return within ? *within : mesh.Shared();
}

const std::shared_ptr<const Mesh>& MeshRenderer::LeastMesh() const {
    const std::shared_ptr<const Mesh>& plain = (farMesh ? farMesh : mesh).Shared();
    // An unskinned far mesh is taken as it is. So is one that is the mesh itself, which is a way
    // to keep a figure from being coarsened here.
    if (farMesh && (farMesh->skin.empty() || farMesh == mesh)) return plain;
    const auto* coarsest = Service<PerAsset<Mesh, CoarseMeshes>>().Get(plain).Within(INFINITY);
    return coarsest ? *coarsest : plain;
}

// One material, the one given when no slot is named, decides for the whole mesh.
bool MeshRenderer::CastsShadow(const Sighting& sighting) const {
    return sighting.inShadowMap && sighting.detail != Detail::Least &&
           GetSharedMaterial()->blend == BlendMode::Opaque;
}

// Makes the same choices of mesh as `Submit`, and counts picture and shadow apart: 300 indices in
// view and 60 in the shadow are 120 triangles.
int MeshRenderer::Triangles(const View& view, const Sighting& sighting) const {
    const size_t shown = sighting.inView ? MeshFor(view, sighting, false)->indices.size() : 0;
    const size_t shadow = CastsShadow(sighting) ? MeshFor(view, sighting, true)->indices.size() : 0;
    return static_cast<int>((shown + shadow) / 3);
}

void MeshRenderer::Submit(DrawList& list, const Sighting& sighting) const {
    if (!mesh || (!sighting.inView && !CastsShadow(sighting))) return;
    const std::shared_ptr<const Mesh>& shown = MeshFor(list.view, sighting, false);
    const Mat4& matrix = Owner().WorldMatrix();
    // A negative determinant means that the scale mirrors the mesh, which reverses the winding of
    // its triangles.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    Instance instance{.rows = ToRows(matrix), .tint = tint};
    if (!mesh->skin.empty()) {
        // Submitted once and shared by the shadow and the picture, even when `MeshFor` gives them
        // different meshes.
        instance.firstBone = static_cast<float>(SubmitBones(list));
        Showing::Saw(skeleton ? *skeleton : Owner(), sighting.detail == Detail::Least);
    }

    if (CastsShadow(sighting)) {
        list.AddShadow(MeshFor(list.view, sighting, true), instance, mirrored, sighting);
    }
    // Comes after the shadow, because an object out of view can still cast one into it.
    if (!sighting.inView) return;
    for (size_t slot = 0; slot < shown->slots.size(); ++slot) {
        list.AddMesh(shown, slot, *GetSharedMaterial(slot), instance, mirrored, sighting);
    }
}

}  // namespace engine
