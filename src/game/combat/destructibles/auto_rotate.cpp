/*
 * Turns an object by its speed vector times the seconds passed, in world or local axes. The random
 * start and the regular update share one turning step, and a stop tweens the speed itself down to
 * zero, at which point that step returns early.
 */
#include "game/combat/destructibles/auto_rotate.h"

#include "engine/content/describe.h"
#include "kits/tween/tween.h"

namespace game {

REGISTER_TYPE(AutoRotate);

void AutoRotate::Describe(Fields<AutoRotate>& f) {
    f.Field("RotationSpeed", &AutoRotate::RotationSpeed);
    f.Field("RotationSpace", &AutoRotate::RotationSpace);
    f.Field("isRandomStart", &AutoRotate::isRandomStart);
    f.Field("isSpaceWorld", &AutoRotate::isSpaceWorld);
    f.Field("ignoreTimeScale", &AutoRotate::ignoreTimeScale);
    f.Action("DoStop", &AutoRotate::DoStop);
}

void AutoRotate::Awake() {
    // Spins ahead by a whole number of seconds: at 90 degrees a second, a draw of 7 turns it 630
    // degrees, which shows as 270.
    if (isRandomStart) Turn(static_cast<float>(Random().Range(0, 100)));
}

void AutoRotate::UpdateMe() {
    Turn(ignoreTimeScale ? Time::RealDelta() : Time::Delta());
}

void AutoRotate::Turn(float seconds) {
    if (RotationSpeed == kZero) return;
    // Either setting is enough to choose world axes.
    const bool inWorld = isSpaceWorld || RotationSpace == RotationSpaceType::World;
    Owner().Rotate(RotationSpeed * seconds, inWorld ? Space::World : Space::Self);
}

void AutoRotate::DoStop(float duration) {
    Tween::Value(*this, RotationSpeed, kZero, duration, [this](Vec3 speed) { RotationSpeed = speed; });
}

}  // namespace game
