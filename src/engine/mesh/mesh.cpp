/*
 * Fits a mesh's bounds to its vertices; without vertices they are the default ones.
 */
#include "engine/mesh/mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
}

}  // namespace engine
