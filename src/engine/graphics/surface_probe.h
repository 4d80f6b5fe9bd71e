#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace engine {

/// How blob shadows and particles find solid things. A service, which the application joins to the
/// physics; until then nothing is solid.
struct SurfaceProbe {
    struct Hit {
        Vec3 point;
        Vec3 normal;
        Ref<Object> object;
    };

    std::function<std::optional<Hit>(const Ray&, float distance, LayerMask)> cast = [](auto&&...) {
        return std::nullopt;
    };
};

}  // namespace engine
