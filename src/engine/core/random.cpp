/*
 * Turns one 64-bit state into numbers, points and rotations. Each draw goes through Next and moves
 * the state on, so adding, dropping or reordering draws changes what follows in a replay.
 */
#include "engine/core/random.h"

#include "engine/core/service.h"

namespace engine {

// SplitMix64. The standard distributions differ between libraries, and replays must not.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
    // gives 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random() {
    return Service<RandomStream>();
}

}  // namespace engine
