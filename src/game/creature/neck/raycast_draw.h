#pragma once

#include "engine/physics/queries.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A ray along its object's forward direction, cast on request.
class RaycastDraw : public UpdateFromEx {
public:
    static void Describe(Fields<RaycastDraw>& f);

    /// Says whether it hit, and leaves what it hit in `Hit`.
    bool RayCheck();
    /// Where the ray starts.
    Vec3 Origin() const { return Owner().Position() + Owner().Forward() * startDistance; }

    LayerMask IgnoreLayer;
    RaycastHit Hit;

protected:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::RaycastDraw); }

private:
    float startDistance = 1;
    float distance = 0;
};

}  // namespace game
