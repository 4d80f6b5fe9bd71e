#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Scrolls the stripes of the mesh beside it: slowly at rest, and fast at a run.
class ZebraSkin : public UpdateFromEx {
public:
    static void Describe(Fields<ZebraSkin>& f);

    void SpeedChange_Run();
    void SpeedChange_Normal() { speed = kRestingSpeed; }

private:
    static constexpr float kRestingSpeed = -0.005f;

    void Awake() override;
    void UpdateMe() override;

    float loopOffset = 0.35f;  // the stripes repeat after this much of the texture
    float speed = kRestingSpeed;
    float currentOffset = 0;
    Ref<MeshRenderer> skin;
};

}  // namespace game
