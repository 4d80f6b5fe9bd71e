#pragma once

#include <DetourNavMesh.h>

#include <deque>
#include <future>

#include "engine/navigation/internal/tile_builder.h"

namespace engine::navigation {

/// A navigation mesh that keeps up with the colliders it was built from.
class TiledMesh {
public:
    explicit TiledMesh(const NavMeshSettings& settings);
    TiledMesh(const TiledMesh&) = delete;
    TiledMesh& operator=(const TiledMesh&) = delete;
    ~TiledMesh();

    /// Puts in the tile rebuilt since the last call, looks at some of the colliders, and starts rebuilding at
    /// most one tile, which comes in at the next call: its building does not hold up the frame.
    void Mend();
    dtNavMesh& Polygons() { return polygons; }

private:
    /// A collider as one tile saw it.
    struct Source {
        Ref<Collider> collider;
        Bounds bounds;
        Vec2Int tile;
    };

    bool Counts(const Collider& collider) const;
    bool HasChanged(const Source& source) const;
    /// What the tile's colliders are now; notes them as its sources.
    std::vector<Solid> Survey(Vec2Int tile);
    void Install(Vec2Int tile, TileData data);

    const NavMeshSettings& settings;
    dtNavMesh polygons;
    std::vector<Source> sources;
    size_t nextSource = 0;
    std::deque<Vec2Int> stale;
    Vec2Int rebuilding;
    std::future<TileData> rebuilt;  // last, so that it is waited for before the rest goes
};

}  // namespace engine::navigation
