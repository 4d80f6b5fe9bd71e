#pragma once

#include <map>

#include "engine/mesh/mesh.h"
#include "engine/mesh/surface.h"

namespace engine {

/// How a shape looks and what moves it. Groups hand theirs down.
struct ShapeStyle {
    Color color;
    std::optional<Color> belly;  // of the faces below `bellyLine`
    float bellyLine = -0.3f;
    std::optional<Color> fade;  // the colour at the very bottom
    float vary = 0;             // how much brightness differs from face to face
    float lumpy = 0;            // metres by which points stray
    float glow = 0, nightGlow = 0, gloss = 0;
    int slot = 0;
    int segments = 0;
    std::optional<bool> smooth;
    bool twoSided = false;
    std::string bone;
    std::string part;  // a name by which a blend shape picks it out

    Mat4 toModel{1};
    bool swapsSides = false;  // inside a mirrored copy
};

/// An ellipsoid whose vertices a blend shape scales and turns about its centre, and moves.
struct BlendRegion {
    std::string name;
    Vec3 at;
    Vec3 radius{1e6f};
    float falloff = 0.5f;  // the outer share of the radius over which the effect fades
    Vec3 move;
    Vec3 scale = kOne;
    Vec3 turn;  // Euler angles, after the scaling
    std::string part;
};

/// Gathers surfaces into a mesh, whose bones must already be there.
class MeshBuilder {
public:
    MeshBuilder(Mesh& mesh, Reader& reader) : mesh(mesh), reader(reader) {}

    void Add(Surface surface, const ShapeStyle& style);
    /// Regions of one name add up to one blend shape. They act on what has been added so far.
    void Add(const BlendRegion& region);
    void Finish();

private:
    void Emit(const Surface& surface, const ShapeStyle& style);
    Mesh::Skin SkinOf(const Surface::Point& point, const ShapeStyle& style);
    uint8_t BoneIndex(std::string name, bool swapsSides);

    Mesh& mesh;
    Reader& reader;
    std::vector<std::vector<uint32_t>> slots{1};
    std::map<std::string, std::vector<uint32_t>> parts;  // their vertices; "" has them all
};

}  // namespace engine
