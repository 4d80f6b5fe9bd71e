#pragma once

#include "engine/core/behaviour.h"

namespace engine {

/// Rocks its object about the rotation that it was last given by anything else, on game time.
class BoneVibration : public Behaviour {
public:
    static void Describe(Fields<BoneVibration>& f);

    float speed = 1;  // radians of the swing a second, roughly
    float range = 1;  // degrees to either side

private:
    void Start() override;
    void LateUpdate() override;

    Quat rest = kNoRotation;
    Quat written = kNoRotation;
    float phase = 0;
};

}  // namespace engine
