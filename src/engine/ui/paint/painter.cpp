/*
 * Turns panels, sprites, glyphs and textures into quads of six vertices and draws them in batches
 * with a single shader. Quads gather in `vertices` until the texture or the clip changes or the
 * frame ends, and Flush then sends them to GL under the `texture` and `clip` held at that moment.
 * So both may change only after a Flush, and the draw calls belong between Begin and End. Sprites
 * and glyphs are rasterised through the atlas and then go the way of any other texture. Colours
 * are premultiplied throughout.
 */
#include "engine/ui/paint/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/paint/font.h"

namespace engine {
namespace {

constexpr int kLargestSprite = 2048;  // pixels

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aBox;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec4 aFill;
uniform vec2 screen;
out vec2 uv, point;
out vec4 color;
flat out vec2 reach, fill;
flat out vec4 shape, outline;
void main() {
    gl_Position = vec4(aPlace.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = aPlace.zw; point = aBox.xy; reach = aBox.zw; fill = aFill.xy;
    shape = aShape; color = aColor; outline = aOutline;
})";

// A negative `shape.x` marks a textured quad; otherwise `away` is the distance in pixels to a
// rounded box, negative inside, and the outline is the band just within its edge. A fill below 1
// cuts either kind: kind 0 keeps the left part, 1 the lower part, and higher ones a sector
// clockwise from the top, so 0.25 keeps the upper right quarter. The angle is multiplied by the
// distance from the centre to make the cut one pixel soft at any radius.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv, point;
in vec4 color;
flat in vec2 reach, fill;
flat in vec4 shape, outline;
out vec4 result;
void main() {
    if (shape.x < 0.0) {
        result = textureLod(picture, uv, 0.0) * color;
    } else {
        vec2 beyond = abs(point) - reach + shape.x;
        float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.x;
        float outer = clamp(0.5 - away / shape.z, 0.0, 1.0);
        float inner = clamp(0.5 - (away + shape.y) / shape.z, 0.0, 1.0);
        result = color * inner + outline * (outer - inner);
    }
    if (fill.y < 1.0) {
        vec2 beforeEdge = reach * (2.0 * fill.y - 1.0) - point;
        float beforeHand = (6.28319 * fill.y - 3.14159 - atan(-point.x, -point.y)) * length(point);
        result *= clamp(0.5 + (fill.x < 0.5 ? beforeEdge.x : fill.x < 1.5 ? beforeEdge.y : beforeHand), 0.0, 1.0);
    }
})";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here and frees it once the program it is attached to is gone.
    glDeleteShader(shader);
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    // Shaders that did not compile make the link fail too, so this one check covers both.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the UI's shaders do not build");
    return program;
}

/// Rounds up to one of a few sizes an octave, so that a growing picture is not made anew in every frame.
float SizeStep(float pixels, float stepsAnOctave) {
    // With 2 steps an octave, 100 pixels give 2^7 = 128 and 80 give 2^6.5, about 90.5. Anything
    // below one pixel counts as one, which keeps the logarithm from going negative.
    return std::exp2(std::ceil(std::log2(std::max(pixels, 1.0f)) * stepsAnOctave) / stepsAnOctave);
}

Vec4 Packed(Fill fill) {
    return {static_cast<float>(fill.kind), fill.amount, 0, 0};
}

}  // namespace

Rect FitInside(const Rect& room, Vec2 shape) {
    const Vec2 ratio = room.Size() / shape;
    // The tighter side decides: a square shape in a room of 200 by 100 has ratios 200 and 100, and
    // becomes 100 by 100.
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

Painter::Painter() {
    // Every GL call below needs a current context.
    Service<Window>().EnsureContext();
    program = MakeProgram();
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Attribute i reads the i-th Vec4 of Vertex, so the struct must hold nothing but Vec4s, in the
    // order of the shader's locations.
    for (GLuint i = 0; i < sizeof(Vertex) / sizeof(Vec4); ++i) {
        glEnableVertexAttribArray(i);
        // GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr)
                              reinterpret_cast<void*>(i * sizeof(Vec4)));
    }
    glBindVertexArray(0);
}

Painter::~Painter() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &layout);
    glDeleteProgram(program);
}

void Painter::Begin() {
    const Vec2Int size = Service<Screen>().size;
    atlas.Trim();
    texture = 0;
    clip = {{}, size};
    SetUpState();
}

// Flush sets the scissor box and the texture itself, so this can run again in the middle of a
// frame without losing the clip or the batch's texture.
void Painter::SetUpState() const {
    const Vec2Int size = Service<Screen>().size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), size.x, size.y);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void Painter::End() {
    // Must come first, since the queued quads still need the vertex array, the blending and the
    // scissor test.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::SetClip(const Rect& pixels) {
    if (pixels.min == clip.min && pixels.max == clip.max) return;
    // The quads already queued belong to the old clip.
    Flush();
    clip = pixels;
}

void Painter::Flush() {
    if (vertices.empty()) return;
    // Both corners are rounded before the size is taken, so clips that share an edge meet without
    // a gap or an overlap. An inverted clip becomes empty, as GL rejects a negative size.
    const Vec2Int corner = glm::round(clip.min);
    const Vec2Int size = glm::max(Vec2Int(glm::round(clip.max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

void Painter::AddQuad(const UIFrame& frame, const Rect& area, float margin, const Rect& uv, Vertex vertex,
                      Color top, Color bottom) {
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    const float scale = frame.Scale();
    if (vertex.fill.y <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    for (const Vec2& corner : kCorners) {
        // The margin widens the quad but not the box the shader measures against. At scale 2, an
        // area 100 units wide with a margin of 0.5 spans -101 to 101 pixels around a half size of
        // 100. The texture coordinates stretch over the margin as well, so textures pass none.
        const Vec2 local = glm::mix(area.min - margin, area.max + margin, corner);
        vertex.place = {frame.ToScreen(local), glm::mix(uv.min, uv.max, corner)};
        vertex.box = Vec4(local - area.Center(), area.Size() * 0.5f) * scale;
        vertex.color = Faded(corner.y > 0 ? top : bottom);
        vertices.push_back(vertex);
    }
}

void Painter::DrawPanel(const UIFrame& frame, const Rect& area, const PanelLook& look, Fill fill) {
    if (look.top.a <= 0 && look.bottom.a <= 0 && look.outline <= 0) return;
    const float scale = frame.Scale();
    // A larger radius would make opposite corners overlap.
    const float radius = std::min({look.radius, area.Size().x / 2, area.Size().y / 2});
    // At least one pixel, which smooths the edge of a panel that has no blur.
    const float blur = std::max(look.blur * scale, 1.0f);
    const Vertex vertex{.shape = {radius * scale, look.outline * scale, blur, 0},
                        .outlineColor = Faded(look.outlineColor),
                        .fill = Packed(fill)};
    // Panels never sample the texture, so they join the current batch whatever it is bound to.
    AddQuad(frame, area, blur / scale, {}, vertex, look.top, look.bottom);
}

void Painter::DrawTexture(const UIFrame& frame, const Rect& area, unsigned name, const Rect& uv, Color color,
                          Fill fill) {
    // A batch has one texture, so the quads before this one are drawn with theirs first.
    if (name != texture) Flush();
    texture = name;
    AddQuad(frame, area, 0, uv, {.shape = Vec4(-1), .fill = Packed(fill)}, color, color);
}

void Painter::DrawSprite(const UIFrame& frame, const Rect& area, const std::shared_ptr<const Sprite>& sprite,
                         Color color, Fill fill) {
    const Vec2 wanted = area.Size() * frame.Scale();
    // Each side is stepped on its own, so 100 by 60 pixels are rasterised at 128 by 64, and the
    // quad squeezes the picture back into shape. Beyond the limit it is stretched instead.
    const Vec2Int size = glm::min(Vec2Int(SizeStep(wanted.x, 2), SizeStep(wanted.y, 2)), kLargestSprite);
    // The null sprite in a glyph's key and the zero code in this one keep the two kinds apart in
    // the atlas.
    const auto& entry = atlas.Get({sprite, 0, size.x, size.y}, [&] {
        if (!sprite->photo) return RasteriseSprite(*sprite, size);
        // Photographing draws, in a state of its own.
        End();
        UIBitmap bitmap = RasteriseSprite(*sprite, size);
        SetUpState();
        return bitmap;
    });
    DrawTexture(frame, area, entry.texture, entry.uv, color, fill);
}

void Painter::DrawGlyph(const UIFrame& frame, Vec2 pen, char32_t code, float size, float spread,
                        Color color) {
    constexpr float kSpreadSteps = 256;
    const float reach = size * frame.Scale();
    // Only the pen is tested, so the clip is widened by twice the glyph's size to keep those that
    // reach in from outside.
    if (!Rect{clip.min - 2 * reach, clip.max + 2 * reach}.Contains(frame.ToScreen(pen))) return;
    // A little larger than it is shown, which keeps it sharp between pixels.
    const int pixels = static_cast<int>(SizeStep(reach * 1.3f, 3));
    // Rounded to 1/256 of the size, so that nearly equal spreads share an entry. A spread of 0.672
    // at size 24 gives 7.
    const int thickness = RoundToInt(spread / size * kSpreadSteps);
    const auto& entry = atlas.Get({nullptr, code, pixels, thickness}, [&] {
        return Service<Font>().Rasterise(code, pixels, pixels * thickness / kSpreadSteps);
    });
    // Frame units to a bitmap pixel: size 24 at scale 1 is rasterised at 32 pixels, so each is
    // 0.75 units.
    const float unit = size / pixels;
    DrawTexture(frame, {pen + entry.pixels.min * unit, pen + entry.pixels.max * unit}, entry.texture,
                entry.uv, color);
}

}  // namespace engine
