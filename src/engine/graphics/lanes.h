#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// Four floats that the processor multiplies and adds at once, each lane worked out to the bit as it would
/// be alone. For the listing's hottest loops, which place thousands of things a view.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes LanesOf(Vec4 v) {
    return Lanes{v.x, v.y, v.z, v.w};
}

}  // namespace engine
