/*
 * Lays a sine swing on three axes over its object's local rotation in `LateUpdate`, from a random
 * starting phase.
 */
#include "kits/vibration/bone_vibration.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_TYPE(BoneVibration);

void BoneVibration::Describe(Fields<BoneVibration>& f) {
    f.Field("speed", &BoneVibration::speed);
    f.Field("range", &BoneVibration::range);
}

void BoneVibration::Start() {
    phase = Random().Range(0.0f, 100.0f);
}

void BoneVibration::LateUpdate() {
    if (Time::Delta() == 0) return;
    // A rotation other than the last one written came from elsewhere and becomes the new rest.
    // Otherwise the swing would pile up on itself.
    if (Owner().LocalRotation() != written) rest = Owner().LocalRotation();
    phase += speed * Time::Delta();
    // A rate for each axis, so that the pattern does not repeat.
    Owner().SetLocalRotation(rest * Euler(glm::sin(Vec3(1, 0.47f, 1.31f) * phase) * range));
    written = Owner().LocalRotation();
}

}  // namespace engine
