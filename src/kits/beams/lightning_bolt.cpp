/*
 * Builds a fresh random zigzag between two objects in each frame that time moves, and gives the
 * same points to all the line renderers it finds, so that they follow one path.
 */
#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"

namespace engine {

/// Makes the lines on and below its object crackle, from a source to a target.
class LightningBolt : public Behaviour {
public:
    static void Describe(Fields<LightningBolt>& f) {
        f.Required("source", &LightningBolt::source);
        f.Required("target", &LightningBolt::target);
        f.Field("jitter", &LightningBolt::jitter);
    }

private:
    static constexpr int kKinks = 14;

    void LateUpdate() override {
        // While time stands still the lines keep their last shape.
        if (Time::Delta() == 0) return;
        std::vector<Vec3> points;
        for (int kink = 0; kink <= kKinks; ++kink) {
            const float share = static_cast<float>(kink) / kKinks;
            // The sine pins the ends to source and target: with a jitter of 0.8, kink 7 of 14
            // strays up to 0.8 m, kink 3 about 0.5 m.
            const Vec3 stray = dice.InsideUnitSphere() * (jitter * std::sin(share * kPi));
            points.push_back(Lerp(source->Position(), target->Position(), share) + stray);
        }
        for (const auto& line : Owner().GetComponentsInChildren<LineRenderer>()) line->SetPositions(points);
    }

    Ref<Object> source, target;
    float jitter = 0.8f;  // metres, at its middle
    RandomStream dice{GetHandle().generation};
};

REGISTER_TYPE(LightningBolt);

}  // namespace engine
