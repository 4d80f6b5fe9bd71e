#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Reader;
class Value;
template <class T>
struct Codec;

/// Triangles in memory, shared by drawing, physics and navigation. A front face runs clockwise, so that
/// `Cross(b - a, c - a)` points out of it.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        std::array<uint8_t, 4> color{255, 255, 255, 255};  // sRGB and alpha
        uint8_t glow = 0;                                  // shines by itself, always
        uint8_t nightGlow = 0;                             // shines after dark, as a window does
        uint8_t gloss = 0;                                 // catches the sun and the sky
    };
    /// The bones that move one vertex. The weights add up to 255.
    struct Skin {
        std::array<uint8_t, 4> bones{};
        std::array<uint8_t, 4> weights{255, 0, 0, 0};
    };
    /// A run of indices that one material draws. Its position in `slots` is the material's number.
    struct Slot {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// A renderer finds the object of this name below its skeleton's root.
    struct Bone {
        std::string name;
        Mat4 inverseBind;  // from the mesh's space to the bone's, at rest
    };
    struct BlendShape {
        struct Offset {
            uint32_t vertex = 0;
            Vec3 position;
            Vec3 normal;
        };

        std::string name;
        std::vector<Offset> offsets;  // at full weight
    };

    void RecalculateBounds();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Slot> slots;  // at least one, and together they cover `indices`
    std::vector<Skin> skin;   // one a vertex, or none
    std::vector<Bone> bones;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
};

/// Builds a mesh from a model's description (docs/models.md), so that `Asset<Mesh>` is a field type.
template <>
struct Codec<Mesh> {
    /// Building one reads nothing but its description, so a load builds its meshes on every core.
    static constexpr bool kMadeOnAnyThread = true;
    static void Read(Mesh& out, const Value& value, Reader& reader);
};

}  // namespace engine
