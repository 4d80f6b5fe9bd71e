#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Fires a beam along +Z, in the colour and scale of the `BeamParam` beside it. The beam starts behind the
/// creature and creeps up on it, so only a creature that stands still is caught.
class KoalaBeam : public UpdateFromEx {
public:
    static void Describe(Fields<KoalaBeam>& f);

    void BeamStart();
    void BeamFinish();
    void UpdateMe() override;

private:
    void OnDestroy() override;
    void Aim();

    Ref<Object> target;
    float speed = 1;  // the share of its distance from the target that the aim makes up in a second
    Prefab Shot2;
    Prefab Wave;
    float Disturbance = 0;
    int ShotType = 0;
    Ref<Object> NowShot;
    Ref<Object> targetObj;  // the aim; it is this beam's, though not its child
    bool isLookDeer = true;
    bool isStarted = false;
};

}  // namespace game
