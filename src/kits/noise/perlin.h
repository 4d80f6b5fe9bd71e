#pragma once

namespace engine {

/// Smooth noise around 0.5, from 0 to 1, which changes over distances of about 1.
float PerlinNoise(float x, float y);

}  // namespace engine
