#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/mesh/mesh.h"

namespace engine {

class DrawList;
class RenderScene;
class Renderer;
struct Sighting;

/// What stands on one patch of ground in a merged mesh: it is culled as one, and the parts of one mesh that a
/// view shows in one material are drawn in one call, and their shadows in one more.
struct MergedPart {
    /// Its indices in one material.
    struct Share {
        const Material* material = nullptr;
        std::vector<Mesh::Slot> runs;
        std::vector<Mesh::Slot> farRuns;
    };

    void Submit(DrawList& list, const Sighting& sighting) const;

    std::shared_ptr<const Mesh> mesh;  // placed in the world, and shared with the rest of its layer
    std::vector<Share> shares;
    bool castShadows = true;
    float drawDistance = 0;
    float farDistance = 0;  // 0 when what it holds has no far meshes
    Bounds bounds;
    /// Of the smallest thing in it: it is left out once that looks tiny, and is a trifle if that is one.
    float leastRadius = 0;
    float leastSize = 0;  // before any scale
    mutable int sceneSlot = -1;
};

/// Merges what a scene brings into one mesh for each layer, whose parts are culled by patches of ground. A
/// renderer is taken out again, to be drawn by itself from then on, as soon as it moves, changes or goes.
/// What is made later is never merged: it is what moves, and joining would remake the layer's mesh. A
/// service.
class StaticBatches {
public:
    StaticBatches();

    /// One that can be merged, newly enabled: it joins if it came with a scene.
    void Add(Renderer& renderer);
    /// Takes it out of its batches.
    void Remove(Renderer& renderer);
    bool IsMerged(const Renderer& renderer) const;

    /// Merges what a newly active scene brought, and takes out what code changed. Before the views are
    /// listed.
    void Update(RenderScene& scene);

private:
    /// What is culled as one: things of about one size, on a patch that grows with them, that are seen alike.
    struct PatchKey {
        int x = 0;
        int z = 0;
        int size = 0;  // a power of two of the radius
        bool castShadows = true;
        float drawDistance = 0;
        float farDistance = 0;

        auto operator<=>(const PatchKey&) const = default;
    };
    struct Piece {
        const Renderer* renderer = nullptr;
        Mesh::Slot run;
        Mesh::Slot far;
    };
    /// What a patch holds in one material.
    struct Pieces {
        SharedMaterial material;
        std::vector<Piece> pieces;
    };
    struct Patch {
        MergedPart part;
        std::map<const Material*, Pieces> byMaterial;
    };
    /// All that is merged on one layer, in one mesh.
    struct Layer {
        std::map<PatchKey, Patch> patches;
        bool joined = false;  // by something that is not in its mesh yet
    };
    /// What it looked like when it joined: code may change these fields without a word.
    struct Looks {
        Color tint;
        bool castShadows = true;
        float drawDistance = 0;

        bool operator==(const Looks&) const = default;
    };
    struct Member {
        bool merged = false;
        Looks looks;
        size_t watch = 0;  // in `watched`, once merged
        int layer = 0;
        PatchKey patch;
    };

    static Looks LooksOf(const Renderer& renderer);
    bool Merge(Renderer& renderer, Member& member);
    /// Those of the merged whose looks were found changed.
    std::vector<Renderer*> Restyled();
    void TakeOut(const Renderer& renderer, const Member& member, RenderScene& scene);
    void Remake(int layer, Layer& merged, RenderScene& scene);
    static void Reserve(Mesh& mesh, const Layer& merged);
    static void ShareOut(Patch& patch);

    std::unordered_map<Renderer*, Member> members;
    std::map<int, Layer> layers;
    std::vector<Renderer*> waiting;  // enabled since the last update
    std::vector<Renderer*> merging;  // this frame, to leave the scene
    std::vector<Renderer*> watched;  // merged, for their looks
    size_t nextWatched = 0;
    bool arrived = false;  // a scene has loaded since the last update
    Entity listener;
};

}  // namespace engine
