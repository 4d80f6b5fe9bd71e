#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
class Collider;
}

namespace engine::navigation {

inline constexpr int kTileCells = 56;

/// A tile in the mesh library's format, from its allocator. Null where nothing can be walked on.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

/// All that has a say in a tile: its square, and a border around that.
Bounds TileReach(const NavMeshSettings& settings, Vec2Int tile);

TileData BuildTile(const NavMeshSettings& settings, Vec2Int tile,
                   const std::vector<Ref<Collider>>& colliders);

}  // namespace engine::navigation
