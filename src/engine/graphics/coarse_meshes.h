#pragma once

#include <memory>

#include "engine/mesh/mesh.h"

namespace engine {

/// Stand-ins for a figure that is far away, which is what lets a crowd be drawn. They are made by merging
/// the vertices in each cell of a grid, so they do not suit walls, whose windows lie flat on them.
class CoarseMeshes {
public:
    explicit CoarseMeshes(const Mesh& mesh);

    /// The coarsest that loses nothing larger than `detail`, in the mesh's own metres; null when none will
    /// do.
    const std::shared_ptr<const Mesh>* Within(float detail) const;
    /// What the finest of them loses; 0 when there are none.
    float FinestCell() const { return levels.empty() ? 0 : levels.back().cell; }

private:
    struct Level {
        float cell = 0;
        std::shared_ptr<const Mesh> mesh;
    };

    std::vector<Level> levels;  // the coarsest first
};

}  // namespace engine
