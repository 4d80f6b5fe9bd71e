#pragma once

#include <cstddef>

namespace engine {

/// Runs every description and builds every scene and prefab, with the assets they use, but wakes
/// nothing. Logs each content error as one line and returns how many there are.
size_t CheckContent();

}  // namespace engine
