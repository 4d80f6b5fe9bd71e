#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/physics/queries.h"

namespace engine {

/// Aims a ray from its object along one of the object's own directions, once a physics step, and keeps
/// what the ray last met.
class HitScanner : public Behaviour {
public:
    static void Describe(Fields<HitScanner>& f);

    /// Empty when the last ray met nothing.
    const std::optional<RaycastHit>& LastHit() const { return lastHit; }

private:
    void FixedUpdate() override;

    Vec3 direction = kForward;  // in the object's frame
    float distance = 100;
    LayerMask layers = Physics::kCastLayers;
    std::optional<RaycastHit> lastHit;
};

}  // namespace engine
