#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/content/prefab.h"
#include "engine/core/geometry.h"
#include "engine/graphics/image.h"
#include "engine/graphics/lighting.h"

namespace engine {

/// Where a subject is photographed from. Unless told otherwise, the picture is framed to just hold it.
struct Viewpoint {
    Vec2Int size{256, 256};
    /// Degrees around the subject: 0 sees its front (+Z), 90 its right side (+X), 180 its back.
    float yaw = 35;
    /// Degrees above it. From 90, with a yaw of 180, it is a map with +Z at the top.
    float pitch = 15;
    /// 0 for no perspective.
    float fieldOfView = 28;
    /// Above 1 comes closer.
    float zoom = 1;
    /// The point in the middle of the picture, and half the height that is seen there, in metres.
    std::optional<Vec3> focus;
    std::optional<float> halfHeight;
    Color background{0, 0, 0, 0};
    /// By default daylight, from over the photographer's shoulder.
    std::optional<Atmosphere> lighting;

    bool operator==(const Viewpoint&) const = default;
};

struct PrefabView : Viewpoint {
    static void Describe(Fields<PrefabView>& f);

    bool operator==(const PrefabView&) const = default;

    Prefab prefab;
};

// These need the window, and leave OpenGL as `StartGraphics` says: call them before setting up state.

/// Photographs whatever is switched on at and below `subject`, awake or not. `props` are shown too, but
/// play no part in the framing.
Image Photograph(Object& subject, const Viewpoint& viewpoint, std::span<Object* const> props = {});

/// A prefab in its rest pose, none of it woken. The same view is photographed only once a run.
std::shared_ptr<const Image> PictureOf(const PrefabView& view);

/// The box around all that `Photograph` would show.
std::optional<Bounds> VisibleBounds(Object& subject);

}  // namespace engine
