/*
 * Sources add jolts to a shared list, which is aged once a frame and summed into a single turn of
 * the view.
 */
#include "kits/camera_rig/impulse.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

void ImpulseManager::Advance() {
    for (Impulse& impulse : impulses) impulse.age += ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });
}

Quat ImpulseManager::Turn() const {
    // Mostly up and down, and at unrelated rates, so that it reads as a thud and not a wobble.
    constexpr Vec3 kShares{1, 0.5f, 0.6f};
    constexpr Vec3 kRates{1, 0.77f, 0.59f};
    Vec3 degrees;
    for (const Impulse& impulse : impulses) {
        // Squared below, so a jolt fades fast at first and ends softly. At 0.1 of 0.4 seconds,
        // 0.75 is left and a strength of 1 swings within 0.56 degrees.
        const float left = InverseLerp(impulse.duration, 0, impulse.age);
        const Vec3 swing = glm::sin(kRates * (2 * kPi * impulse.frequency * impulse.age));
        degrees += swing * kShares * (impulse.strength * left * left);
    }
    return Euler(degrees);
}

REGISTER_TYPE(ImpulseSource);

void ImpulseSource::Describe(Fields<ImpulseSource>& f) {
    f.Field("strength", &ImpulseSource::strength);
    f.Field("duration", &ImpulseSource::duration);
    f.Field("frequency", &ImpulseSource::frequency);
    f.Action("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

void ImpulseSource::GenerateImpulse() const {
    // Age starts at 0, where the sine is 0 too, so a jolt sets in without a jump. Repeated calls
    // stack.
    Service<ImpulseManager>().Add({strength, duration, frequency});
}

}  // namespace engine
