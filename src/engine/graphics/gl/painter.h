#pragma once

#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/resources.h"
#include "engine/graphics/per_asset.h"

namespace engine::gl {

/// Turns draw lists into OpenGL calls.
class Painter {
public:
    Painter();

    /// The world is drawn off screen at `size`, then smoothed and stretched over the screen.
    void BeginScreen(Vec2Int size);
    /// `viewport` is x, y, width and height, from 0 to 1.
    void PaintScreen(const DrawList& list, Vec4 viewport);
    void EndScreen(Vec2Int screenSize);
    Image ReadScreen(Vec2Int size);

    Image PaintImage(const DrawList& list, Vec2Int size);

private:
    enum class Pass { Shadow, Opaque, Blended };

    void Paint(const DrawList& list, const Target& target, Vec4 viewport);
    void UploadTextures(const DrawList& list);
    void Upload(const DrawList& list);
    void UploadBones(const std::vector<MatrixRows>& bones);
    void PaintShadowMap(const DrawList& list);
    void PaintBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches, Pass pass);
    bool UseMaterial(const Material& material, int bonesPerVertex, bool shadowed, Pass pass);
    const Program& GetProgram(const Program::Recipe& recipe);
    void CoverViewport() const;

    /// Multisampling is too slow without a GPU, where edges are smoothed afterwards instead.
    const bool software;
    std::map<Program::Recipe, Program> programs;
    PerAsset<Mesh, GpuMesh> meshes;
    PerAsset<Texture, GpuTexture> textures;
    GpuMesh sprites{Mesh{}};
    GpuTexture noise{MakeNoise(), true};
    ShadowMap shadowMap;
    std::optional<Target> screen;
    Buffer instances;
    Buffer pieces;
    Buffer frameUniforms;
    TextureName boneTexture;
    int boneRows = 0;
    VertexArray noVertices;
};

/// The run's painter. The first call makes the context.
Painter& GetPainter();

}  // namespace engine::gl
