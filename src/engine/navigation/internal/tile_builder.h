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

/// A collider's shape in the world, as a tile sees it.
struct Solid {
    std::vector<Vec3> corners;
    std::vector<int> indices;
    bool closed = true;
};

/// Reads the colliders, so it is for the main thread.
std::vector<Solid> SolidsOf(const std::vector<Ref<Collider>>& colliders);
/// Touches nothing but what it is given, so it can run on any thread.
TileData BuildTile(const NavMeshSettings& settings, Vec2Int tile, const std::vector<Solid>& solids);

}  // namespace engine::navigation
