/*
 * Turns contact with the trigger into attacks by the creature through `DamageManager`. Both
 * callbacks end in `Burn`, which is where `IsActive` is checked, so the breath can be turned off
 * without disabling the trigger.
 */
#include "game/combat/damage/dragon_fire.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/damage/hit_collider.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

REGISTER_TYPE(DragonFire);

void DragonFire::Describe(Fields<DragonFire>& f) {
    f.Field("dAttackType", &DragonFire::dAttackType);
    f.Field("minInterval", &DragonFire::minInterval);
    f.Field("lastDamageTime", &DragonFire::lastDamageTime);
    f.Field("IsActive", &DragonFire::IsActive);
}

void DragonFire::Awake() {
    EnsureKinematicBody(Owner());
    // Looked up once, for `OnTriggerStay`. Lasting contact burns repeatedly only if the attack has
    // an interval by which receivers can pace it; with 0, only entering burns.
    hasInterval = DataAssetManager::DeerAttackData().AttackList[dAttackType].DamageInterval > 0;
}

void DragonFire::OnTriggerEnter(Collider& other) {
    if (Time::Now() - lastDamageTime > minInterval) Burn(other);
}

void DragonFire::OnTriggerStay(Collider& other) {
    if (hasInterval) Burn(other);
}

void DragonFire::Burn(Collider& other) const {
    // Measured from this trigger, so the effect appears on the side facing the fire, not the
    // creature's own position.
    if (IsActive)
        DamageManager::DamageFromDeer(other, dAttackType, other.ClosestPointOnBounds(Owner().Position()));
}

}  // namespace game
