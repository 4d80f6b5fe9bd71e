/*
 * Finds the keys on either side of a time by binary search, which relies on their rising order,
 * and blends between them.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so of two keys at the same time the second
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return smooth ? SmoothStep(previous.value, next->value, t) : Lerp(previous.value, next->value, t);
}

}  // namespace engine
