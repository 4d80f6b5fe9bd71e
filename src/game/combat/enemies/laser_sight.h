#pragma once

#include "engine/core/color.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A line straight ahead to whatever is in the way. The two nodes are its children, and the line is local.
class LaserSight : public UpdateFromEx {
public:
    static void Describe(Fields<LaserSight>& f);

    Ref<Object> startTransform;
    Ref<Object> hitPointSphere;
    /// It rests on the creature.
    bool IsHit = false;

private:
    void UpdateMe() override;
    void OnDisable() override;

    float maxDistance = 0;
    Ref<LineRenderer> lineRenderer;
    LayerMask IgnoreLayer;
    Color color_Normal{1, 0, 0, 0.6f};
    Color color_Hit{1, 1, 1, 0.6f};
};

}  // namespace game
