#pragma once

#include <GLES3/gl3.h>

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/mesh/mesh.h"

/// OpenGL's objects, each freed with its owner. Private to the graphics module.
namespace engine::gl {

template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &id); }
    ~Name() { Free(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The samplers of shaders/common.glsl.
enum TextureUnit { kMainUnit, kShadowUnit, kBoneUnit, kNoiseUnit };

void BindTexture(TextureUnit unit, GLuint texture);
/// For the texture that is bound.
void SetSampling(GLint filter, GLint wrap);

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    void Upload(const Mesh& mesh, GLenum usage);
    /// Readies it for drawing the copies that start at `firstInstance` in that buffer.
    void Bind(GLuint instances, size_t firstInstance) const;
    /// The most bones that move any one vertex.
    int BonesPerVertex() const { return bonesPerVertex; }

private:
    VertexArray array;
    Buffer vertices;
    Buffer indices;
    Buffer skin;
    int bonesPerVertex = 0;
};

struct GpuTexture {
    explicit GpuTexture(const Texture& texture) : GpuTexture(texture.ToImage(), texture.smooth) {}
    GpuTexture(const Image& image, bool smooth);

    TextureName name;
};

/// Colour and depth to draw into.
class Target {
public:
    /// `samples` is 0 for no multisampling.
    Target(Vec2Int size, int samples);

    GLuint DrawBuffer() const { return drawn; }
    /// Makes what was drawn readable: through the texture that this gives, or with `ReadPixels`.
    GLuint Resolve() const;

    const Vec2Int size;
    const int samples;

private:
    Framebuffer drawn;
    Framebuffer resolved;
    Renderbuffer sampledColor;
    Renderbuffer depth;
    TextureName color;
};

struct ShadowMap {
    ShadowMap();

    Framebuffer framebuffer;
    TextureName depth;
};

/// From the framebuffer that is bound for reading.
Image ReadPixels(Vec2Int size);

/// Smooth noise that repeats, for waves and clouds. shaders/common.glsl says what its channels hold.
Image MakeNoise();

}  // namespace engine::gl
