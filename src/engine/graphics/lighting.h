#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

/// The light and the air of a scene. The defaults are a bright day.
struct Atmosphere {
    static void Describe(Fields<Atmosphere>& f);
    /// Unit length, from the ground up to the sun.
    Vec3 ToSun() const;
    bool operator==(const Atmosphere&) const = default;

    // Degrees above the horizon, and clockwise from +Z as seen from above. At night the sun is the moon.
    float sunHeight = 48;
    float sunBearing = 140;
    Color sunColor{1, 0.92f, 0.71f};
    float sunIntensity = 0.59f;
    float shadowStrength = 1;
    // What lights the faces that look up, and those that look down.
    Color ambientSky{0.73f, 0.77f, 0.89f};
    Color ambientGround{0.78f, 0.72f, 0.68f};

    Color skyTop{0.20f, 0.50f, 0.92f};
    Color horizon{0.78f, 0.89f, 0.97f};  // the haze too
    Color cloudColor;
    float clouds = 0.4f;  // the share of the sky that they cover
    float stars = 0;
    float hazeStart = 35;  // metres
    float hazeEnd = 1100;

    /// From 0 to 1: how brightly windows and lamps are lit.
    float night = 0;
    /// How much of the sky glossy surfaces show.
    float reflectionIntensity = 1;
};

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t);

/// Gives the scene its atmosphere. Of several, the one enabled last holds.
class Lighting : public Component, public Atmosphere {
public:
    static void Describe(Fields<Lighting>& f);
    /// The atmosphere in force, which may be changed: that of a `Lighting`, or the run's default.
    static Atmosphere& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
