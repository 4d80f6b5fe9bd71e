/*
 * Turns finished draw lists into OpenGL calls, for the window or for an image. A frame on the
 * window is `BeginScreen`, then `PaintScreen` for a view, then `EndScreen`, which resolves the
 * shared target and presents it. Each list is painted in a fixed order: textures, buffers, shadow
 * map, opaque batches, sky, blended batches. The frame, instance and sprite buffers are shared by
 * all lists, so one list is drawn to its end before the next is uploaded.
 */
#include "engine/graphics/gl/painter.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;
constexpr int kBonesPerRow = 256;  // as in shaders/placement.glsl

/// The block "Frame" of shaders/common.glsl, which says what each part is.
struct FrameUniforms {
    // The bytes are copied as they stand, so the order must match the block. Whole matrices and
    // four-part vectors leave no padding to disagree about.
    Mat4 viewProjection;
    Mat4 shadowProjection;
    Mat4 clipToDirection;
    Vec4 eye, toSun, sunLight, skyLight, groundLight, skyTop, horizon, cloudColor, haze;
};

/// Light adds up in squared colours, which is close enough to undoing sRGB.
Vec3 Linear(Color color) {
    const Vec3 rgb(color.ToVec4());
    return rgb * rgb;
}

FrameUniforms UniformsOf(const DrawList& list) {
    const Atmosphere& air = list.atmosphere;
    const auto with = [](Color color, float extra) { return color.WithAlpha(extra).ToVec4(); };
    View sky = list.view;
    // The rays of an orthographic view are all parallel and would meet the sky at a single point,
    // so the sky is always seen in perspective.
    sky.orthographic = false;
    // Half the view's size one metre ahead. With an aspect of 2 and a half height of 0.5, the clip
    // corner (1, 1) becomes the direction (1, 0.5, 1) before it is rotated.
    const Vec2 spread = Vec2(sky.aspect, 1) * sky.HalfHeightAt(1);
    // The haze holds one over its length, which is taken as at least a metre so that an equal
    // start and end cannot divide by zero. From 50 to 150 it is 0.01.
    return {
        .viewProjection = list.view.ViewProjection(),
        .shadowProjection = list.shadowProjection,
        .clipToDirection = Compose(kZero, sky.rotation, {spread, 1}),
        .eye = {list.view.position, Time::Now()},
        .toSun = {air.ToSun(), list.view.shadowDistance / kShadowMapSize},
        .sunLight = {Linear(air.sunColor) * air.sunIntensity, air.shadowStrength},
        .skyLight = {Linear(air.ambientSky), air.night},
        .groundLight = {Linear(air.ambientGround), air.reflectionIntensity},
        .skyTop = with(air.skyTop, air.stars),
        .horizon = with(air.horizon, 0),
        .cloudColor = with(air.cloudColor, air.clouds),
        .haze = {air.hazeStart, 1 / std::max(air.hazeEnd - air.hazeStart, 1.0f), 1.0f / kShadowMapSize, 0},
    };
}

// Tells Mesa's software rasterizers by name; the screen's target then goes without multisampling.
// It needs a current context.
bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ResetState() {
    const Vec2Int size = Service<Screen>().size;
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST})
        glDisable(capability);
    // `glClear` obeys the depth mask, which blended materials turn off. Left so, the next clear of
    // the depth would do nothing.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    // The index buffer's binding belongs to the bound vertex array, so letting go of it keeps
    // later uploads from changing the last mesh drawn.
    glBindVertexArray(0);
    BindTexture(kMainUnit, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Clear(const View& view) {
    const Color color = view.backgroundColor;
    // Colours are kept multiplied by their alpha, as the blending in `Paint` expects.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view.background == Background::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void Unpremultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        // Without this, a fully transparent pixel would divide by zero.
        if (pixel[3] == 0) continue;
        // A channel of 64 under an alpha of 128 becomes 127. Rounding may leave a channel just
        // above its alpha, as 129 over 128, which gives 256 and would wrap to 0 but for the limit.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(pixel[i] * 255 / pixel[3], 255));
    }
}

std::string BonesMacro(int bonesPerVertex) {
    return "BONES " + std::to_string(bonesPerVertex);
}

}  // namespace

Painter& GetPainter() {
    // The context must come first, because making the painter already asks OpenGL for its
    // renderer.
    Service<Window>().EnsureContext();
    return Service<Painter>();
}

Painter::Painter() : software(IsSoftware()) {}

const Program& Painter::GetProgram(const Program::Recipe& recipe) {
    return programs.try_emplace(recipe, recipe).first->second;
}

void Painter::BeginScreen(Vec2Int size) {
    meshes.Sweep();
    textures.Sweep();
    ResetState();
    if (!screen || screen->size != size) screen.emplace(size, software ? 0 : kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, screen->DrawBuffer());
    // The whole target is cleared, because the views' viewports need not cover it all.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::PaintScreen(const DrawList& list, Vec4 viewport) {
    Paint(list, *screen, viewport);
}

void Painter::EndScreen(Vec2Int screenSize) {
    const GLuint picture = screen->Resolve();
    ResetState();
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Multisampling has already smoothed the edges of a target with samples; one without has them
    // smoothed here, as it is presented.
    const Program& program =
        GetProgram({"cover", "present", {screen->samples > 0 ? "PLAIN" : "SMOOTH_EDGES"}});
    if (!program.Use()) return;
    program.Set("texel", {1.0f / Vec2(screen->size), 0, 0});
    BindTexture(kMainUnit, picture);
    CoverViewport();
    ResetState();
}

Image Painter::ReadScreen(Vec2Int size) {
    ResetState();
    Image image = ReadPixels(size);
    for (Pixel& pixel : image.pixels) pixel[3] = 255;
    return image;
}

Image Painter::PaintImage(const DrawList& list, Vec2Int size) {
    const Target target(size, kSamples);
    Paint(list, target, {0, 0, 1, 1});
    target.Resolve();
    // The pixels must be read before `ResetState`, which binds the window's framebuffer again.
    Image image = ReadPixels(size);
    Unpremultiply(image);
    ResetState();
    return image;
}

void Painter::Paint(const DrawList& list, const Target& target, Vec4 viewport) {
    UploadTextures(list);
    // Painting a photograph in `UploadTextures` runs this method again for another list, so state
    // and buffers are set only after it.
    ResetState();
    Upload(list);
    glEnable(GL_DEPTH_TEST);
    // Equality must pass for anything drawn at the far plane, whose depth of 1 is what the buffer
    // is cleared to.
    glDepthFunc(GL_LEQUAL);
    if (list.hasShadows) PaintShadowMap(list);
    BindTexture(kShadowUnit, shadowMap.depth);
    BindTexture(kNoiseUnit, noise.name);

    // The viewport is in shares of the target: {0.5, 0, 0.5, 1} of 1280 by 720 gives a box at 640,
    // 0 that is 640 by 720.
    const glm::ivec4 box(glm::round(viewport * Vec4(target.size, target.size)));
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawBuffer());
    glViewport(box.x, box.y, box.z, box.w);
    glScissor(box.x, box.y, box.z, box.w);
    // `glClear` ignores the viewport, so only the scissor keeps a view from wiping its neighbours.
    Switch(GL_SCISSOR_TEST, viewport != Vec4(0, 0, 1, 1));
    Clear(list.view);
    PaintBatches(list, list.opaqueBatches, Pass::Opaque);

    glDisable(GL_CULL_FACE);
    const char* stars = list.atmosphere.stars > 0 ? "STARS" : "NO_STARS";
    if (list.view.background == Background::Sky && GetProgram({"cover", "sky", {stars}}).Use())
        CoverViewport();

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // With colours already multiplied by alpha, one function serves both kinds of blending: an
    // alpha of 0 purely adds, and an alpha of 1 replaces. The batches can thus stay in order from
    // far to near with no switch between them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintBatches(list, list.blendedBatches, Pass::Blended);
    glDisable(GL_SCISSOR_TEST);
}

// First of all, because a texture that is a photograph is painted by this same painter.
void Painter::UploadTextures(const DrawList& list) {
    for (const auto* batches : {&list.opaqueBatches, &list.blendedBatches}) {
        for (const DrawList::Batch& batch : *batches) {
            if (batch.material->texture) textures.Get(batch.material->texture.Shared());
        }
    }
}

void Painter::Upload(const DrawList& list) {
    const FrameUniforms uniforms = UniformsOf(list);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, instances, list.instances, GL_STREAM_DRAW);
    if (!list.pieces.empty()) Fill(GL_ELEMENT_ARRAY_BUFFER, pieces, list.pieces, GL_STREAM_DRAW);
    if (!list.sprites.indices.empty()) sprites.Upload(list.sprites, GL_STREAM_DRAW);
    if (!list.bones.empty()) UploadBones(list.bones);
}

void Painter::UploadBones(const std::vector<MatrixRows>& bones) {
    constexpr int kTexels = std::tuple_size_v<MatrixRows>;
    const int count = static_cast<int>(bones.size());
    // Rounds up: 300 bones take 2 rows, the second holding 44 of them in 132 texels.
    const int rows = (count + kBonesPerRow - 1) / kBonesPerRow;
    BindTexture(kBoneUnit, boneTexture);
    // The texture only ever grows, so a smaller list reuses it and leaves old rows below its own.
    if (rows > boneRows) {
        boneRows = rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesPerRow * kTexels, rows, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
        // Texels are parts of matrices, which must not be mixed with their neighbours.
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    for (int row = 0; row < rows; ++row) {
        const int first = row * kBonesPerRow;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, std::min(count - first, kBonesPerRow) * kTexels, 1, GL_RGBA,
                        GL_FLOAT, &bones[first]);
    }
}

void Painter::PaintShadowMap(const DrawList& list) {
    // Drawing into a texture that is also bound for sampling is undefined, so the map is unbound
    // until it is finished.
    BindTexture(kShadowUnit, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    PaintBatches(list, list.shadowBatches, Pass::Shadow);
}

void Painter::PaintBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches, Pass pass) {
    // Being empty at first, it differs from any pair, so the first batch always chooses a program.
    // Shadow batches have no material, so for them only a change in bones per vertex does.
    std::optional<std::pair<const Material*, int>> inUse;
    bool usable = false;
    for (const DrawList::Batch& batch : batches) {
        const GpuMesh& mesh = batch.owner ? meshes.Get(*batch.owner) : sprites;
        const int bones = mesh.BonesPerVertex();
        if (inUse != std::pair(batch.material, bones)) {
            inUse = {batch.material, bones};
            usable = pass == Pass::Shadow ? GetProgram({"shadow", "shadow", {BonesMacro(bones)}}).Use()
                                          : UseMaterial(*batch.material, bones, list.hasShadows, pass);
        }
        // The failure is remembered with the pair, so all batches in a row that share it are
        // skipped.
        if (!usable) continue;
        // Mirroring turns a triangle's winding round, and without this switch culling would remove
        // the near side of a mirrored copy.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        // The draw call has no argument for a first instance, so it is given here. This must
        // precede binding `pieces`, which takes the place of the mesh's own indices.
        mesh.Bind(instances, batch.firstInstance);
        // A merged mesh is only ever drawn in the parts that the view shows.
        if (batch.pieced) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pieces);
        // GL takes the offset into the bound buffer as a pointer.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                                // NOLINTNEXTLINE(performance-no-int-to-ptr)
                                reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)),
                                static_cast<GLsizei>(batch.instanceCount));
    }
}

bool Painter::UseMaterial(const Material& material, int bonesPerVertex, bool shadowed, Pass pass) {
    Program::Recipe recipe{"surface", material.shader, material.keywords};
    recipe.macros.push_back(BonesMacro(bonesPerVertex));
    recipe.macros.push_back("SHADER_" + material.shader);
    if (shadowed) recipe.macros.emplace_back("SHADOWED");
    if (material.texture) recipe.macros.emplace_back("TEXTURED");
    if (pass == Pass::Blended) recipe.macros.emplace_back("BLENDED");
    const Program& program = GetProgram(recipe);
    if (!program.Use()) return false;

    // Materials with equal recipes share a program, so its values are set anew whenever the
    // material changes.
    program.SetAll([&](const std::string& name) { return material.GetVector(name); });
    program.Set("finish",
                {material.glow, material.gloss, material.blend == BlendMode::Additive, material.nearFade});
    program.Set("textureMapping", {material.textureScale, material.textureOffset});
    if (material.texture) BindTexture(kMainUnit, textures.Get(material.texture.Shared()).name);
    Switch(GL_CULL_FACE, !material.doubleSided);
    // A solid thing that is fading still hides its own far side.
    glDepthMask(material.blend == BlendMode::Opaque);
    return true;
}

void Painter::CoverViewport() const {
    glBindVertexArray(noVertices);
    // No vertex data is read: the shader has to place the three corners from their numbers alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
