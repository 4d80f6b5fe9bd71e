#pragma once

#include "game/creature/camera/orbit_rig.h"

namespace game {

/// The player's orbit rig. It turns as the settings say, and calls in the brain when a wall is in the way.
class DFreeLookCamera : public OrbitRig {
public:
    static void Describe(Fields<DFreeLookCamera>& f);

    /// The look stick, or a drag, as the settings have it: positive to the right and upward.
    static Vec2 LookInput();

private:
    void Awake() override;
    void ReadStick() override;
    void OnFollowed() override;

    Ref<Object> m_pos;  // the far end of the line that is tested for walls
    LayerMask blockingLayers;
    float m_TurnTimeScale = 50;
    bool IsEnable = false;
};

}  // namespace game
