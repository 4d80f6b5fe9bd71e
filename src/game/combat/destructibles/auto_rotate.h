#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

NAMED_ENUM(RotationSpaceType, Self, World);

/// Spins its object.
class AutoRotate : public UpdateFromEx {
public:
    static void Describe(Fields<AutoRotate>& f);

    /// Winds down over `duration` seconds.
    void DoStop(float duration);
    void UpdateMe() override;

    Vec3 RotationSpeed;  // degrees a second

private:
    void Awake() override;
    void Turn(float seconds);

    RotationSpaceType RotationSpace = RotationSpaceType::Self;
    bool isRandomStart = false;
    bool isSpaceWorld = false;
    bool ignoreTimeScale = false;
};

}  // namespace game
