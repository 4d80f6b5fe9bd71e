#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Camera;

/// Says that an attack is on its way from here, for as long as it is enabled on an active object.
class DangerMark : public Component {
public:
    static void Describe(Fields<DangerMark>& f);

    Color color;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On the HUD: an arrow at the edge of the screen towards each `DangerMark` that the camera does not show.
/// Its children are the arrows, drawn pointing up; those that are not needed are hidden.
class DangerArrows : public Behaviour {
public:
    static void Describe(Fields<DangerArrows>& f);

    struct Edge {
        Vec2 at;   // pixels
        Vec2 way;  // a unit across the screen
    };
    /// Where an arrow towards `world` goes, `margin` pixels in from the edge of the screen, and which way it
    /// points; nothing when the camera shows the place.
    static std::optional<Edge> EdgeTowards(const Camera& camera, Vec3 world, Vec2 margin);

private:
    void LateUpdate() override;
    static void Point(Object& arrow, const Edge& edge, Color color);

    /// Canvas units between an arrow's middle and the sides of the screen, and its top and bottom, where
    /// the HUD's bars are.
    Vec2 margin{80, 150};
    float together = 12;  // metres within which marks share an arrow
};

}  // namespace engine
