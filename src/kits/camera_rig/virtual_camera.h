#pragma once

#include "engine/core/component.h"

namespace engine {

/// Where a camera stands and how wide it sees.
struct Shot {
    Vec3 position;
    Quat rotation = kNoRotation;
    float fieldOfView = 60;
};

/// A point of view that draws nothing itself: the `CameraBrain` shows the enabled one of the highest
/// priority, and of those the one enabled last. A `KeepClear` beside it holds it out of walls.
class VirtualCamera : public Component {
public:
    static void Describe(Fields<VirtualCamera>& f);

    /// Its view now, `seconds` after the last call.
    Shot Solve(float seconds);
    /// Something solid holds it away from its own place, or did so a moment ago.
    bool IsDisplaced() const;

    int priority = 10;
    float fieldOfView = 60;
    /// Real seconds over which the view glides here from the one before; at 0 it cuts.
    float blendIn = 0;
    /// Without one it faces the way its object does.
    Ref<Object> lookAt;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled virtual cameras, in the order they were enabled. A service.
struct VirtualCameras {
    Ref<VirtualCamera> Top() const;

    std::vector<Ref<VirtualCamera>> enabled;
};

}  // namespace engine
