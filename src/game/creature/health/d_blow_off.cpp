#include "game/creature/health/d_blow_off.h"

#include "engine/content/describe.h"
#include "game/combat/damage/damage_manager.h"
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

Routine DBlowOff::Throw(Vec3 hitPos) {
    co_await EndOfFrame();
    Vec3 direction = Normalized(Owner().Position() - hitPos);
    direction.y = 1;
    DamageManager::BlowOff(direction, DataAssetManager::Constant().FORCE_LARGE);
}

}  // namespace game
