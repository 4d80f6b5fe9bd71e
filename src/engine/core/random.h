#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A seeded sequence that is the same on every machine. Purely visual noise keeps a stream of its
/// own, so that what is drawn never changes what happens.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// Never `max`, unless the range is empty, which gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// Throws when there is nothing to pick from.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// The run's own stream: `Random().Range(0, 6)`.
RandomStream& Random();

}  // namespace engine
