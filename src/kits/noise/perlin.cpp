#include "kits/noise/perlin.h"

#include <stb_perlin.h>

#include "engine/core/math.h"

namespace engine {

float PerlinNoise(float x, float y) {
    constexpr float kSlice = 0.37f;  // off the lattice, where the noise would be flat
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, kSlice, 0, 0, 0));
}

}  // namespace engine
