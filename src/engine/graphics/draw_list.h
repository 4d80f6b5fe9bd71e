#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/lighting.h"
#include "engine/graphics/render_scene.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"
#include "engine/mesh/mesh.h"

namespace engine {

/// The top three rows of a placement.
using MatrixRows = std::array<Vec4, 3>;

inline MatrixRows ToRows(const Mat4& matrix) {
    const auto row = [&](int r) { return Vec4(matrix[0][r], matrix[1][r], matrix[2][r], matrix[3][r]); };
    return {row(0), row(1), row(2)};
}

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
    MatrixRows rows;
    Color tint;
    float firstBone = 0;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// All that one view shows, culled, sorted and gathered into draw calls. Making it takes no OpenGL.
/// It points into the renderers, and is good only until the game moves on.
class DrawList {
public:
    /// What copies must have in common to share a draw call.
    struct Kind {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;  // null in the shadow map
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        bool mirrored = false;
        bool pieced = false;  // its indices are in `pieces`

        bool operator==(const Kind&) const = default;
    };
    struct Batch : Kind {
        const std::shared_ptr<const Mesh>* owner = nullptr;  // null for sprites
        uint32_t firstInstance = 0;
        uint32_t instanceCount = 0;
    };

    /// Starts afresh and takes in whichever of `entries` the view or the sun can see.
    void Begin(const View& from, const Atmosphere& air, std::span<const RenderScene::Entry> entries);
    /// Makes the batches.
    void End();
    DrawStats Stats() const;

    // For renderers.
    void AddMesh(const std::shared_ptr<const Mesh>& mesh, size_t slot, const Material& material,
                 const Instance& instance, bool mirrored, const Sighting& sighting);
    void AddShadow(const std::shared_ptr<const Mesh>& mesh, const Instance& instance, bool mirrored,
                   const Sighting& sighting);
    /// Indices of a mesh that is already in the world, in the shadow map if `material` is null. All that a
    /// view shows of one mesh in one material are drawn in one call. `size` says whether it is a trifle.
    void AddPart(const std::shared_ptr<const Mesh>& mesh, Mesh::Slot run, const Material* material,
                 const Sighting& sighting, float size);
    /// A quad in the world, its corners in order around it.
    void AddSprite(const std::array<SpriteCorner, 4>& corners, const SpriteStyle& style,
                   const Material& material, const Sighting& sighting);

    View view;
    Atmosphere atmosphere;
    bool hasShadows = false;
    Mat4 shadowProjection;

    std::vector<Batch> shadowBatches;
    std::vector<Batch> opaqueBatches;   // roughly from near to far
    std::vector<Batch> blendedBatches;  // from far to near
    std::vector<Instance> instances;
    std::vector<MatrixRows> bones;
    Mesh sprites;
    /// The indices of the parts of merged meshes, batch after batch.
    std::vector<uint32_t> pieces;

private:
    /// A copy of a mesh or, without an owner, a run of sprites whose indices count quads.
    struct Item : Kind {
        const std::shared_ptr<const Mesh>* owner = nullptr;
        uint32_t instance = 0;  // in `submitted`
        float depth = 0;
        float size = 0;  // before any scale
    };

    struct Figure {
        const Renderer* renderer = nullptr;
        Sighting sighting;
    };

    void Cull(std::span<const RenderScene::Entry> entries);
    void SubmitFigures();
    /// Leaves out about that many triangles, and gives how many it did.
    int DropTrifles(int triangles);
    /// Leaves out about that many triangles of things no larger than `largest`, from the farthest in.
    int Drop(int triangles, std::initializer_list<std::vector<Item>*> from, float largest);
    void ShareOutDetail(int allowance);
    uint32_t Keep(const Instance& instance);
    /// Merges the small meshes that are alone in their kind, in the world, by material.
    void GatherLoose(std::vector<Item>& items);
    void Gather(const std::vector<Item>& items, std::vector<Batch>& batches);
    /// The number of the batch of the item's kind in `batches`, which it starts if it is the first.
    size_t BatchOf(const Item& item, std::vector<Batch>& batches);
    void GatherBlended();
    void AppendSprites(const Item& item);

    std::vector<Figure> figures;  // which come last, to share what the rest have left of the triangles
    std::vector<Instance> submitted;
    std::vector<Item> shadowItems;
    std::vector<Item> opaqueItems;
    std::vector<Item> blendedItems;
    // Which batch each kind went into, by hash; kept from list to list for the sake of its memory. A slot
    // holds a kind of this gathering only if it bears its number.
    struct KindSlot {
        Kind kind;
        uint32_t batch = 0;
        uint32_t gathering = 0;
    };
    std::vector<KindSlot> batchOfKind;
    uint32_t gathering = 0;
};

}  // namespace engine
