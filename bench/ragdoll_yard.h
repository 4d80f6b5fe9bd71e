#pragma once

#include "engine/core/math.h"

/// The scene that is stepped twice: by the bare solver, for the floor, and through the engine.
namespace bench::yard {

using engine::Vec3;

inline constexpr int kRagdolls = 100;
inline constexpr int kBoxes = 2000;
inline constexpr int kRays = 200;
inline constexpr int kWarmUp = 100;
inline constexpr int kSteps = 600;

inline constexpr Vec3 kGroundSize{400, 2, 400};
inline constexpr Vec3 kGroundPlace{0, -1, 0};
inline constexpr Vec3 kBoxSize{2, 2, 2};
inline constexpr Vec3 kRay{20, -12, 10};
/// A change of velocity for a pelvis, which keeps its ragdoll awake.
inline constexpr Vec3 kKick{0, 8, 0};

inline Vec3 OnGrid(int index, int columns, float spacing, float height) {
    return Vec3(index % columns, 0, index / columns) * spacing + Vec3(-100, height, -100);
}
inline Vec3 BoxPlace(int index) {
    return OnGrid(index, 45, 4, 1);
}
inline Vec3 RagdollPlace(int index) {
    return OnGrid(index, 10, 16, 2.5f) + Vec3(1.1f, 0, 0.9f);
}
inline Vec3 RayStart(int index) {
    return OnGrid(index, 15, 10.3f, 10);
}
/// Each ragdoll's turn comes every `kRagdolls` steps.
inline int KickedAt(int step) {
    return step % kRagdolls;
}

}  // namespace bench::yard

namespace bench {

/// The median step of the yard in the bare solver, in milliseconds.
double MeasureFloor();

}  // namespace bench
