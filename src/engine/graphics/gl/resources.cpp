/*
 * Wraps meshes, textures and framebuffers as GL objects, and makes the noise picture. Constructors
 * upload through whatever is bound, so the order of binding matters throughout: a vertex array
 * before its buffers, a texture or framebuffer before its settings. Many of these bindings are
 * left in place on return. Images hold their top row first while GL starts at the bottom, so rows
 * are flipped on the way in and again on the way out.
 */
#include "engine/graphics/gl/resources.h"

#include <stb_perlin.h>

#include <algorithm>

#include "engine/graphics/draw_list.h"

namespace engine::gl {
namespace {

/// The locations in shaders/placement.glsl.
enum Attribute {
    kPosition,
    kNormal,
    kUv,
    kColor,
    kFinish,
    kBones,
    kWeights,
    kRows,
    // The three rows take 7, 8 and 9, which puts the tint at 10 and the first bone at 11.
    kTint = kRows + 3,
    kFirstBone
};

// Records the buffer bound to `GL_ARRAY_BUFFER` in the bound vertex array, so both must be bound
// first. Bytes are scaled to 0 to 1, except bone indices, which must keep their whole values.
void Point(int attribute, int count, GLenum type, size_t stride, size_t offset) {
    const bool normalised = type == GL_UNSIGNED_BYTE && attribute != kBones;
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(attribute, count, type, normalised, static_cast<GLsizei>(stride),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr)
                          reinterpret_cast<const void*>(offset));
}

int MostBones(const Mesh& mesh) {
    int most = 0;
    for (const Mesh::Skin& skin : mesh.skin) {
        // Finds the last slot in use, not the number of weights: {128, 0, 127, 0} gives 3.
        // Starting at `most` skips slots that are already counted.
        for (int i = most; i < std::ssize(skin.weights); ++i) {
            if (skin.weights[i] > 0) most = i + 1;
        }
    }
    return most;
}

void FlipRows(Image& image) {
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 and 1 trade with
    // 4 and 3, and row 2 stays.
    for (int y = 0; y < image.size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.size.x, &image.At(0, image.size.y - 1 - y));
    }
}

// Works on the framebuffer that is bound. With 0 samples the storage is an ordinary,
// single-sampled one.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vec2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// `at` runs from 0 to 1 across one repeat.
float Octave(Vec2 at, int cells) {
    const auto scale = static_cast<float>(cells);
    // `cells` is also the period at which the lattice wraps, which stb_perlin needs to be a power
    // of two. The slice 0.37 * `scale` lies between whole depths, since this noise is 0 at every
    // lattice point.
    return stb_perlin_noise3(at.x * scale, at.y * scale, 0.37f * scale, cells, cells, 0);
}

float NoiseHeight(Vec2 at) {
    return Octave(at, 4) + Octave(at, 8) * 0.45f + Octave(at, 16) * 0.2f + Octave(at, 32) * 0.09f;
}

// Folding the finer octaves gives round billows with creases between them.
float CloudThickness(Vec2 at) {
    // The sum can leave 0 to 1; `ToPixel` clamps it.
    return 0.38f + Octave(at, 4) * 0.35f + Octave(at, 8) * 0.55f + std::abs(Octave(at, 16)) * 0.3f +
           std::abs(Octave(at, 32)) * 0.2f;
}

}  // namespace

// The unit stays active, so texture calls that follow act on this texture.
void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint filter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GpuMesh::GpuMesh(const Mesh& mesh) : bonesPerVertex(MostBones(mesh)) {
    using Vertex = Mesh::Vertex;
    Upload(mesh, GL_STATIC_DRAW);
    Point(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Point(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Point(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Point(kFinish, 3, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, glow));
    // Attributes 7 to 11 step once per copy instead of once per vertex. `Bind` points them at a
    // buffer later.
    for (int attribute = kRows; attribute <= kFirstBone; ++attribute) glVertexAttribDivisor(attribute, 1);
    if (mesh.skin.empty()) return;
    // Each pointer keeps the buffer that was bound when it was set, so binding another here leaves
    // those above alone.
    Fill(GL_ARRAY_BUFFER, skin, mesh.skin, GL_STATIC_DRAW);
    Point(kBones, 4, GL_UNSIGNED_BYTE, sizeof(Mesh::Skin), offsetof(Mesh::Skin, bones));
    Point(kWeights, 4, GL_UNSIGNED_BYTE, sizeof(Mesh::Skin), offsetof(Mesh::Skin, weights));
}

void GpuMesh::Upload(const Mesh& mesh, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so the array is bound first.
    // Refilling keeps the buffers' names, and so the pointers set by the constructor still hold.
    glBindVertexArray(array);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
}

void GpuMesh::Bind(GLuint instances, size_t firstInstance) const {
    // OpenGL ES 3.0 has no first instance in its draw calls, so the pointers themselves are moved
    // to it. The rows are taken to lie at the very start of `Instance`.
    const size_t start = firstInstance * sizeof(Instance);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (int row = 0; row < 3; ++row)
        Point(kRows + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vec4));
    Point(kTint, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, tint));
    Point(kFirstBone, 1, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, firstBone));
}

GpuTexture::GpuTexture(const Image& image, bool smooth) {
    Image upright = image;
    FlipRows(upright);
    BindTexture(kMainUnit, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upright.pixels.data());
    SetSampling(smooth ? GL_LINEAR : GL_NEAREST, GL_REPEAT);
    if (!smooth) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    // Comes after `SetSampling`, which would put back a filter that ignores the mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Target::Target(Vec2Int size, int samples) : size(size), samples(samples) {
    BindTexture(kMainUnit, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The texture is drawn into directly when there is no multisampling; otherwise it hangs on
    // `resolved` and receives the blended samples.
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? resolved : drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (samples > 0) Attach(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8, size, samples);
    // Depth takes the same sample count as colour, without which the framebuffer would be
    // incomplete.
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    BindTexture(kMainUnit, 0);
}

// Leaves the framebuffer that holds the finished picture bound for reading. With multisampling it
// also leaves `resolved` bound for drawing, so `drawn` must be bound again before more is drawn
// into it.
GLuint Target::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    if (samples == 0) return color;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // A multisampled blit may not scale or shift in OpenGL ES, hence the equal rectangles.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    return color;
}

ShadowMap::ShadowMap() {
    BindTexture(kShadowUnit, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling gives the result of a depth comparison. OpenGL ES allows linear filtering of a
    // depth texture only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Image ReadPixels(Vec2Int size) {
    Image image(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    FlipRows(image);
    return image;
}

Image MakeNoise() {
    constexpr int kSize = 384;
    constexpr float kSlopeGain = 10;
    std::vector<float> heights;
    heights.reserve(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i)
        heights.push_back(NoiseHeight(Vec2(i % kSize, i / kSize) / float{kSize}));
    // Coordinates wrap, so x = 384 reads column 0 and the slopes match across the seam.
    const auto height = [&](int x, int y) { return heights[y % kSize * kSize + x % kSize]; };

    Image noise({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float here = height(x, y);
            const Vec2 slope = (Vec2(height(x + 1, y), height(x, y + 1)) - here) * kSlopeGain;
            // Flat ground at height 0 gives 0.5 in the first three channels. With the gain of 10,
            // a step of 0.05 between neighbours already reaches the end of the range. y runs down
            // the image, so its slope is negated to point up.
            noise.At(x, y) = ToPixel({0.5f + here * 0.7f, 0.5f + slope.x, 0.5f - slope.y,
                                      CloudThickness(Vec2(x, y) / float{kSize})});
        }
    }
    return noise;
}

}  // namespace engine::gl
