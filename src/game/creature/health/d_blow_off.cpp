/*
 * Launches the creature away from a point of impact, either on a direct call or when a moving car
 * touches its trigger. BlowOff applies the time limit and the state check and makes the body limp
 * if need be. Throw then applies the force at the end of that frame, once the ragdoll has been
 * requested.
 */
#include "game/creature/health/d_blow_off.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/traffic/car_path.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/effects/effect_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

REGISTER_TYPE(DBlowOff);

void DBlowOff::Describe(Fields<DBlowOff>& f) {
    f.Field("invincibleTime", &DBlowOff::invincibleTime);
    f.Action("BlowOff", &DBlowOff::BlowOff);
}

void DBlowOff::BlowOff(Vec3 hitPos) {
    if (Time::Now() - lastBlowOffTime < invincibleTime) return;
    lastBlowOffTime = Time::Now();

    const DSTATE state = BrambokManager::CurrentSTATEValue();
    if (state != DSTATE::Normal && state != DSTATE::Ragdoll && state != DSTATE::Dead) return;
    if (state == DSTATE::Normal) BrambokManager::Instance()->HeadControllerScript->ActivateRagDoll(false);
    StartRoutine(Throw(hitPos));
}

void DBlowOff::OnTriggerEnter(Collider& other) {
    const auto path = other.GetComponent<CarPath>();
    // Only the solid collider of a car under way counts; a car's own trigger zones and parked cars
    // do nothing.
    if (!path || !path->IsRunning || other.IsTrigger()) return;
    const Vec3 hitPos = other.ClosestPoint(Owner().Position());
    BlowOff(hitPos);
    EffectManager::EffectPlay(EffectType::BlowOff_Car, hitPos);
}

Routine DBlowOff::Throw(Vec3 hitPos) {
    co_await EndOfFrame();
    Vec3 direction = Normalized(Owner().Position() - hitPos);
    // Set after normalizing, so the sideways part is at most 1 and the throw climbs at 45 degrees
    // or steeper: (-0.6, 0, -0.8) becomes (-0.6, 1, -0.8).
    direction.y = 1;
    DamageManager::BlowOff(direction, DataAssetManager::Constant().FORCE_LARGE);
}

}  // namespace game
