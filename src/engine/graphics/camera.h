#pragma once

#include "engine/core/component.h"
#include "engine/graphics/view.h"

namespace engine {

/// Shows the world as seen along its object's +Z.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1 across the camera's
/// share of the screen. The z of either is the distance ahead of the camera, negative behind it.
class Camera : public Component, public Lens {
public:
    static void Describe(Fields<Camera>& f);
    /// The enabled camera tagged "MainCamera" or, failing that, the first one that is drawn.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they are drawn.
    static std::vector<Camera*> All();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// Whether a point lies ahead and within the view.
    bool Shows(Vec3 world) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Rect PixelRect() const;
    float Aspect() const;
    View GetView() const;

    /// Its share of the screen: x, y, width and height, from 0 to 1.
    Vec4 viewport{0, 0, 1, 1};
    /// A higher one is drawn later.
    float depth = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
