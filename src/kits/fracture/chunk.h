#pragma once

#include <utility>
#include <vector>

#include "engine/mesh/mesh.h"

namespace engine::fracture {

/// A convex polygon of a mesh that is being cut.
struct Facet {
    std::vector<Mesh::Vertex> corners;  // clockwise from outside
    uint32_t shell = 0;                 // which of the mesh's separate shapes it belongs to
    uint32_t slot = 0;
    bool isCap = false;  // made by a cut
};

/// A part of a mesh, with the facets of each shell together.
using Chunk = std::vector<Facet>;

struct Plane {
    Vec3 point;
    Vec3 normal;  // unit length
};

/// The mesh's triangles. Those that are joined at their corners make a shell.
Chunk ChunkOf(const Mesh& mesh);
/// Gives what is in front of the plane and what is behind it. Wherever the cut goes right round a shell, both
/// sides are closed with a cap, which fills the outline's convex hull. Open sheets are only divided.
std::pair<Chunk, Chunk> Cut(Chunk chunk, const Plane& plane);
/// The chunk must not be empty.
Bounds BoundsOf(const Chunk& chunk);

}  // namespace engine::fracture
