#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/mesh/mesh.h"

namespace engine {

/// Whether multiplying a tint into the vertices' colours looks just as the shader's tint does: an opaque one
/// of at most white.
bool CanBakeTint(Color tint);

/// Adds the triangles of a run of a mesh's indices to `into`, placed in the world and tinted as the shaders
/// would, and widens `bounds` to them.
void AppendPlaced(Mesh& into, const Mesh& mesh, Mesh::Slot run, const Mat4& matrix, Color tint,
                  std::optional<Bounds>* bounds = nullptr);

}  // namespace engine
