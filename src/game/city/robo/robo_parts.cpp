// The small things that go with the Robo.

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/speed_effect.h"
#include "kits/tween/tween.h"

namespace game {

/// Fetches its object back whenever that is left behind by `target`.
class VandrelWarp : public UpdateFromEx {
public:
    static void Describe(Fields<VandrelWarp>& f) {
        f.Required("target", &VandrelWarp::target);
        f.Field("warpStartDistance", &VandrelWarp::warpStartDistance);
        f.Field("warpTime", &VandrelWarp::warpTime);
    }

private:
    void Start() override { offset = Owner().Position() - target->Position(); }
    void UpdateMe() override {
        if (Distance(target->Position(), Owner().Position()) <= warpStartDistance) return;
        warp.Kill();
        Owner().SetPosition(target->Position() + offset);
        warp = Tween::Move(Owner(), target->Position(), warpTime);
    }

    Ref<Object> target;
    float warpStartDistance = 2;
    float warpTime = 1;  // seconds
    Vec3 offset;
    TweenHandle warp;
};

/// Spins the Robo's target mark as the camera turns. It turns in the screen's plane: about its
/// upright, a flat mark would be edge-on and gone whenever the camera looks along the Z axis.
class RoboTargetRotate : public UpdateFromEx {
    void LateUpdateMe() override {
        const auto camera = Camera::Main();
        if (!camera) return;
        const Vec3 angles = Owner().EulerAngles();
        Owner().SetEulerAngles({angles.x, angles.y, 90 - camera->Owner().EulerAngles().y});
    }
};

class RoboSpeedMeter : public UpdateFromEx {
public:
    static void Describe(Fields<RoboSpeedMeter>& f) {
        f.Required("speedMeter", &RoboSpeedMeter::speedMeter);
        f.Required("maxSpeed", &RoboSpeedMeter::maxSpeed);
    }

private:
    void UpdateMe() override {
        if (const auto creature = BrambokManager::Instance())
            speedMeter->SetFillAmount(Length(creature->SpeedEffectScript->DeerSpeed()) / maxSpeed);
    }

    Ref<UIImage> speedMeter;
    float maxSpeed = 1;  // m/s
};

REGISTER_TYPE(VandrelWarp);
REGISTER_TYPE(RoboTargetRotate);
REGISTER_TYPE(RoboSpeedMeter);

}  // namespace game
