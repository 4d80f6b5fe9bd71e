#pragma once

#include <DetourNavMesh.h>

#include <deque>

#include "engine/navigation/internal/tile_builder.h"

namespace engine::navigation {

/// A navigation mesh that keeps up with the colliders it was built from.
class TiledMesh {
public:
    explicit TiledMesh(const NavMeshSettings& settings);

    /// Looks at some of the colliders, and rebuilds at most one tile.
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
    void Build(Vec2Int tile);

    const NavMeshSettings& settings;
    dtNavMesh polygons;
    std::vector<Source> sources;
    size_t nextSource = 0;
    std::deque<Vec2Int> stale;
};

}  // namespace engine::navigation
