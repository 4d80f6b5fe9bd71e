#pragma once

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/mesh/mesh.h"

namespace engine::fracture {

/// A mesh cut into pieces. They stay one mesh, with a bone each, so that a whole wreck is one draw call.
struct ShatteredMesh {
    struct Piece {
        Vec3 center;       // in the original's space
        Asset<Mesh> hull;  // only points, around the centre
        float reach = 0;   // from the centre to the farthest corner that is drawn, in the original's space
        Color color;       // of its outside
    };

    /// In `count` pieces or a few fewer, the same way every time. `crossSectionUv` is a texture's rectangle,
    /// as two corners, whose middle the cut faces show.
    static ShatteredMesh From(const Mesh& original, int count, Vec4 crossSectionUv);

    Asset<Mesh> mesh;
    std::vector<Piece> pieces;  // in the order of the bones
};

}  // namespace engine::fracture
