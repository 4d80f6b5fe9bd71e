/*
 * Renders an object to an image through a camera worked out from the vertices that are actually
 * drawn. The subject is first submitted to a throwaway draw list, whose batches are read back as
 * points in the world. Those points give both the visible box and the camera, and the object is
 * then drawn again through that camera together with any props. Pictures of prefabs are kept in a
 * shared album and found by comparing whole views, so an equal view gets the same image back.
 */
#include "engine/graphics/picture.h"

#include <algorithm>

#include "engine/content/blueprint.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/painter.h"

namespace engine {
namespace {

using Entries = std::vector<RenderScene::Entry>;

struct Album {
    std::vector<std::pair<PrefabView, std::shared_ptr<const Image>>> pictures;
};

// The root is taken whether or not it is switched on itself. Only what lies below it is tested,
// and a child that is switched off hides its whole branch.
void Collect(const Object& object, Entries& entries) {
    for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
        if (renderer->Enabled()) entries.push_back(RenderScene::Measure(*renderer));
    }
    for (const Object* child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, entries);
    }
}

Vec3 Placed(const DrawList& list, const Mesh& mesh, const Instance& instance, uint32_t vertex) {
    const Vec4 local(mesh.vertices[vertex].position, 1);
    const auto moved = [&](const MatrixRows& rows) {
        return Vec3(glm::dot(rows[0], local), glm::dot(rows[1], local), glm::dot(rows[2], local));
    };
    if (mesh.skin.empty()) return moved(instance.rows);
    Vec3 sum;
    const Mesh::Skin& skin = mesh.skin[vertex];
    // Weights are bytes that count as fractions of 255, so a vertex with 255 on one bone and 0 on
    // the rest moves wholly with that bone. Bone numbers are local to the mesh and count from the
    // instance's `firstBone`.
    for (size_t i = 0; i < skin.bones.size(); ++i) {
        sum += moved(list.bones[static_cast<size_t>(instance.firstBone) + skin.bones[i]]) *
               (skin.weights[i] / 255.0f);
    }
    return sum;
}

/// Every vertex as it is drawn. Boxes, and a skinned mesh's above all, are too loose to frame by.
std::vector<Vec3> DrawnPoints(const Object& subject) {
    Entries entries;
    Collect(subject, entries);
    DrawList list;
    list.Begin({.fullDetail = true}, {}, {});
    for (const RenderScene::Entry& entry : entries) entry.renderer->Submit(list, {.inView = true});
    list.End();

    std::vector<Vec3> points;
    for (const auto* batches : {&list.opaqueBatches, &list.blendedBatches}) {
        for (const DrawList::Batch& batch : *batches) {
            const auto corners = std::span(batch.mesh->indices).subspan(batch.firstIndex, batch.indexCount);
            for (const Instance& instance :
                 std::span(list.instances).subspan(batch.firstInstance, batch.instanceCount)) {
                // This goes by index, so a shared vertex is added once for each corner that uses
                // it. The copies change no box or framing, as those depend on the extremes alone.
                for (const uint32_t vertex : corners)
                    points.push_back(Placed(list, *batch.mesh, instance, vertex));
            }
        }
    }
    return points;
}

Bounds BoundsOf(const std::vector<Vec3>& points, Quat turn = kNoRotation) {
    Bounds bounds{turn * points.front(), turn * points.front()};
    for (const Vec3& point : points) bounds = bounds.Including(turn * point);
    return bounds;
}

/// The least half height at the focus that holds every point. `spread` is its growth per metre ahead.
float FittingHalfHeight(const std::vector<Vec3>& points, Vec3 focus, const View& view, float spread) {
    constexpr float kMargin = 1.07f;
    float halfHeight = 0.01f;
    for (const Vec3& point : points) {
        const Vec3 eye = Inverse(view.rotation) * (point - focus);
        const float across = std::max(std::abs(eye.x) / view.aspect, std::abs(eye.y));
        // At a depth of z past the focus, the view reaches halfHeight + z * spread, which must
        // cover the point and its margin. A point 1 metre off centre and 0.5 metres nearer than
        // the focus, at a spread of 0.25, needs 1.07 + 0.125 = 1.195. Without perspective the
        // spread is 0 and depth drops out.
        halfHeight = std::max(halfHeight, across * kMargin - eye.z * spread);
    }
    return halfHeight;
}

View Frame(const std::vector<Vec3>& points, const Viewpoint& from) {
    View view{.rotation = Euler(from.pitch, from.yaw + 180, 0),
              .aspect = static_cast<float>(from.size.x) / static_cast<float>(from.size.y),
              .fullDetail = true};
    view.orthographic = from.fieldOfView <= 0;
    view.fieldOfView = from.fieldOfView;
    view.background = Background::Color;
    view.backgroundColor = from.background;

    // Measured along the camera's own axes, so that its centre is the middle of what is seen.
    // Turning that back gives the focus in the world.
    const Bounds seen = BoundsOf(points, Inverse(view.rotation));
    const float radius = std::max(Length(seen.Extents()), 0.01f);
    const Vec3 focus = from.focus.value_or(view.rotation * seen.Center());
    const float spread = view.orthographic ? 0 : view.HalfHeightAt(1);
    // The zoom divides a given half height as well as a fitted one: at 2, half as much is seen.
    const float halfHeight =
        (from.halfHeight ? *from.halfHeight : FittingHalfHeight(points, focus, view, spread)) / from.zoom;
    const float distance = view.orthographic ? radius * 2 : halfHeight / spread;

    view.orthographicSize = halfHeight;
    view.position = focus - view.rotation * kForward * distance;
    view.nearClip = distance / 20;
    view.farClip = distance + radius * 40;
    view.shadowDistance = std::min(radius, halfHeight * view.aspect * 2) * 4;
    view.shadowLead = distance / view.shadowDistance;
    return view;
}

Atmosphere StudioLight(const Viewpoint& from) {
    constexpr float kNoHaze = 1e7f;
    return {.sunBearing = from.yaw + 40, .hazeStart = kNoHaze, .hazeEnd = kNoHaze * 2};
}

}  // namespace

void PrefabView::Describe(Fields<PrefabView>& f) {
    f.Field("prefab", &PrefabView::prefab);
    f.Field("size", &PrefabView::size);
    f.Field("yaw", &PrefabView::yaw);
    f.Field("pitch", &PrefabView::pitch);
    f.Field("fieldOfView", &PrefabView::fieldOfView);
    f.Field("zoom", &PrefabView::zoom);
    f.Field("focus", &PrefabView::focus);
    f.Field("halfHeight", &PrefabView::halfHeight);
    f.Field("background", &PrefabView::background);
    f.Field("lighting", &PrefabView::lighting);
}

std::optional<Bounds> VisibleBounds(Object& subject) {
    const std::vector<Vec3> points = DrawnPoints(subject);
    if (points.empty()) return std::nullopt;
    return BoundsOf(points);
}

Image Photograph(Object& subject, const Viewpoint& viewpoint, std::span<Object* const> props) {
    const std::vector<Vec3> points = DrawnPoints(subject);
    // `Frame` needs at least one point. With none, the picture is plain background, and the props
    // are left out too.
    if (points.empty()) return Image(viewpoint.size, ToPixel(viewpoint.background));
    Entries entries;
    Collect(subject, entries);
    for (const Object* prop : props) Collect(*prop, entries);
    DrawList list;
    list.Begin(Frame(points, viewpoint), viewpoint.lighting.value_or(StudioLight(viewpoint)), entries);
    list.End();
    return gl::GetPainter().PaintImage(list, viewpoint.size);
}

std::shared_ptr<const Image> PictureOf(const PrefabView& view) {
    for (const auto& [taken, image] : Service<Album>().pictures) {
        if (taken == view) return image;
    }
    Object& model = *BuildHeld({&view.prefab.GetBlueprint(), 1}, nullptr, Completeness::Piece).front();
    // The model is still read below, so this relies on `Destroy` keeping it in memory until the
    // photograph is taken.
    Destroy(model);
    auto image = std::make_shared<const Image>(Photograph(model, view));
    Service<Album>().pictures.emplace_back(view, image);
    return image;
}

}  // namespace engine
