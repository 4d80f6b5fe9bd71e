/*
 * Draws each frame by listing what every camera sees and handing the list to the painter, between
 * one `BeginScreen` and one `EndScreen`. Measuring builds the same lists but only adds up their
 * counts. The scene is refreshed once per frame and its entries shared by all cameras.
 */
#include "engine/graphics/graphics.h"

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gl/painter.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// Uses the run's one list again and again, for the sake of its memory.
const DrawList& ListFor(const Camera& camera, std::span<const RenderScene::Entry> entries) {
    // The next call overwrites this list, so the result must be used up before then.
    DrawList& list = Service<DrawList>();
    list.Begin(camera.GetView(), Lighting::Current(), entries);
    list.End();
    return list;
}

void DrawFrame() {
    constexpr float kLeastScale = 0.1f;
    const Screen& screen = Service<Screen>();
    const Vec2 scaled = Vec2(screen.size) * Clamp(screen.renderScale, kLeastScale, 1);
    gl::Painter& painter = gl::GetPainter();
    // A 1920 x 1080 screen at scale 0.5 is drawn at 960 x 540. The floor of 1 keeps a tiny or
    // empty window from asking for a target without pixels.
    painter.BeginScreen(glm::max(Vec2Int(glm::round(scaled)), Vec2Int(1)));
    const auto& entries = Service<RenderScene>().Refresh();
    for (const Camera* camera : Camera::All())
        painter.PaintScreen(ListFor(*camera, entries), camera->viewport);
    painter.EndScreen(screen.size);
}

}  // namespace

void StartGraphics() {
    AddFrameHook(Phase::Draw, DrawFrame);
}

DrawStats MeasureFrame() {
    DrawStats total{1, 1};  // the copy to the screen
    const auto& entries = Service<RenderScene>().Refresh();
    for (const Camera* camera : Camera::All()) {
        const DrawStats stats = ListFor(*camera, entries).Stats();
        total.drawCalls += stats.drawCalls;
        total.triangles += stats.triangles;
    }
    return total;
}

Image CaptureScreen() {
    return gl::GetPainter().ReadScreen(Service<Screen>().size);
}

}  // namespace engine
