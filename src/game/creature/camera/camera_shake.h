#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// On the player's virtual camera: shakes it, and moves it in and out with the mouse wheel.
class CameraShake : public UpdateFromEx {
public:
    static void Describe(Fields<CameraShake>& f);

    void Shake();

    /// Metres further back than its own place.
    float cameraDistance = 0;

private:
    void Start() override;
    void UpdateMe() override;
    void UpdateShake();
    void UpdateDistance();

    float duration = 0.3f;
    float magnitude = 0.3f;  // metres a frame, on each axis
    float returnSpeed = 0;
    float UITime = 1;  // seconds for which a change of distance is shown

    Vec3 originalPos;
    float remainShakeTime = 0;
    float remainUITime = 0;
    float lastCameraDistance = 0;
};

/// The scale shake of a destructible object that is hit.
struct ShakeSetting {
    static constexpr float duration = 0.1f;
    static constexpr float strength = 0.1f;
};

class ShakeManager : public Behaviour {};

}  // namespace game
