/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * Enabling and disabling maintain the list, which Main and All read. The conversions meet in
 * viewport space: the screen versions add or remove the pixel rectangle and leave the rest to the
 * viewport versions, and a screen ray is built from two such points.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

struct LiveCameras {
    // In the order of enabling, which settles ties in depth.
    std::vector<Camera*> enabled;
};

}  // namespace

REGISTER_TYPE(Camera);

void Camera::Describe(Fields<Camera>& f) {
    f.Field("fieldOfView", &Camera::fieldOfView);
    f.Field("orthographic", &Camera::orthographic);
    f.Field("orthographicSize", &Camera::orthographicSize);
    f.Field("nearClip", &Camera::nearClip);
    f.Field("farClip", &Camera::farClip);
    f.Field("cullingMask", &Camera::cullingMask);
    f.Field("background", &Camera::background);
    f.Field("backgroundColor", &Camera::backgroundColor);
    f.Field("shadowDistance", &Camera::shadowDistance);
    f.Field("viewport", &Camera::viewport);
    f.Field("depth", &Camera::depth);
    f.Action("WorldToScreenPoint", &Camera::WorldToScreenPoint);
}

Ref<Camera> Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : Service<LiveCameras>().enabled) {
        if (camera->Owner().HasTag("MainCamera")) return camera;
        // Strictly less, so among equal depths the one enabled first wins, as in All. With no
        // camera enabled the result is null.
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
    }
    return lowest;
}

std::vector<Camera*> Camera::All() {
    // A copy, so that sorting leaves the order of enabling alone and a caller may switch cameras
    // while walking the result.
    std::vector<Camera*> cameras = Service<LiveCameras>().enabled;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::OnEnable() {
    Service<LiveCameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<LiveCameras>().enabled, this);
}

Rect Camera::PixelRect() const {
    const Vec2 screen(Service<Screen>().size);
    const Vec2 corner = Vec2(viewport.x, viewport.y) * screen;
    // At least one pixel each way, which keeps Aspect and ScreenToWorldPoint from dividing by
    // zero. A viewport of 0.5, 0, 0.5, 1 on a 1920 by 1080 screen runs from (960, 0) to (1920,
    // 1080).
    return {corner, corner + glm::max(Vec2(viewport.z, viewport.w) * screen, Vec2(1))};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

View Camera::GetView() const {
    constexpr int kCoarsestQuality = 3;
    constexpr float kReachLostPerLevel = 0.25f;
    View view{*this, Owner().Position(), Owner().Rotation(), Aspect()};
    const int quality = std::clamp(Service<Screen>().qualityLevel, 0, kCoarsestQuality);
    // Changes the view's copy, not the camera. A distance of 80 stays 80 at level 0, is 40 at
    // level 2, and 20 from level 3 up.
    view.shadowDistance *= 1 - kReachLostPerLevel * static_cast<float>(quality);
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    constexpr float kLeastDepth = 1e-6f;
    const View view = GetView();
    const Vec3 eye = Inverse(view.rotation) * (world - view.position);
    // Stands in for a depth near zero in the division only; the caller still gets the true z.
    const float ahead = std::abs(eye.z) < kLeastDepth ? kLeastDepth : eye.z;
    // With an aspect of 2 and a half height of 5, a point 5 to the right gives 5 / 10 * 0.5 + 0.5
    // = 0.75.
    return {Vec2(eye) / (Vec2(view.aspect, 1) * view.HalfHeightAt(ahead)) * 0.5f + 0.5f, eye.z};
}

bool Camera::Shows(Vec3 world) const {
    const Vec3 seen = WorldToViewportPoint(world);
    // The depth test is needed because a point behind the camera can also fall between 0 and 1.
    // The clip planes play no part.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View view = GetView();
    // Undoes WorldToViewportPoint: 0.75 becomes 0.5, then 0.5 * 2 * 5 = 5 to the right.
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * Vec2(view.aspect, 1) * view.HalfHeightAt(point.z);
    return view.position + view.rotation * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect rect = PixelRect();
    return {rect.min + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect rect = PixelRect();
    return ViewportToWorldPoint({(Vec2(screen) - rect.min) / rect.Size(), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Taking two depths of the same pixel suits both kinds of projection. `farClip` must lie
    // beyond `nearClip`, or the direction vanishes or turns round.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

}  // namespace engine
