/*
 * Prepares a gun when it is put on, then shoots it from the fixed step for as long as IsUsing
 * holds. Each shot goes through the virtual Fire, where FireFXOnly plays the effects, moves on to
 * the next muzzle and returns the one just used, from which the projectile leaves for AimPoint.
 * Setup has to run before the first use, because the timing test reads effect_Gun and the aim
 * reads RayCTRL.
 */
#include "game/combat/equipment/d_equip_gun.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/camera/camera_shake.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/neck/ray_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

constexpr float kPitchSpread = 10;  // percent

// The size of `made` is also the index of the next parent, so a second call with the same lists
// adds nothing: with two parents and two effects made, the loop ends at once. An effect without a
// prefab leaves the list empty.
void MakeEffects(const Prefab& effect, const std::vector<Ref<Object>>& parents,
                 std::vector<Ref<ParticleSystem>>& made) {
    while (effect && made.size() < parents.size()) {
        Object& object = Instantiate(effect, parents[made.size()]);
        object.SetLocalPose(kZero, kNoRotation);
        made.push_back(object.GetComponentInChildren<ParticleSystem>(Search::IncludeInactive));
    }
}

}  // namespace

REGISTER_TYPE(DEquip_Gun);

void DEquip_Gun::Describe(Fields<DEquip_Gun>& f) {
    f.Field("DAttackType", &DEquip_Gun::DAttackType);
    f.Field("gunType", &DEquip_Gun::gunType);
    f.Field("FireFXParent", &DEquip_Gun::FireFXParent);
    f.Field("ShellFXParent", &DEquip_Gun::ShellFXParent);
    f.Field("ShakeGun", &DEquip_Gun::ShakeGun);
    f.Field("impactFire", &DEquip_Gun::impactFire);
    f.Watch("lastFiredTime", &DEquip_Gun::lastFiredTime);
}

void DEquip_Gun::OnEquip() {
    DEquipment::OnEquip();
    Setup();
}

void DEquip_Gun::Setup() {
    // Setup runs each time the gun is put on, so without clearing, these lists would grow by one
    // entry for each part every time.
    LocalPositionList.clear();
    ZList.clear();
    for (const Ref<Object>& part : ShakeGun) {
        LocalPositionList.push_back(part->LocalPosition());
        ZList.push_back(part->LocalPosition().z);
    }
    effect_Gun = &DataAssetManager::EffectData().EffectGunList[gunType];
    MakeEffects(effect_Gun->FireFXPrefab, FireFXParent, FireFXList);
    MakeEffects(effect_Gun->ShellFXPrefab, ShellFXParent, ShellFXList);
    RayCTRL = BrambokManager::Instance()->HeadControllerScript->GetComponent<RayController>();
    dEquipChecker = DEquipChecker::Current();
}

void DEquip_Gun::FixedUpdateMe() {
    // IsUsing is tested first, so effect_Gun is not read on an idle gun. Time beyond the interval
    // is not made up: with an interval of 0.1, a shot at 2.00 and a step at 2.12, the next shot
    // waits until after 2.22.
    if (!IsUsing || Time::Now() - lastFiredTime <= effect_Gun->FireInterval) return;
    lastFiredTime = Time::Now();
    Fire();
}

void DEquip_Gun::Fire() {
    dEquipChecker->Fire();
    const Vec3 muzzle = FireFXOnly();
    ProjectileManager::AddProjectile(DAttackType, gunType, muzzle, AimPoint());
}

Vec3 DEquip_Gun::AimPoint() const {
    return RayCTRL->IsStickable() ? RayCTRL->StickPosition() : RayCTRL->toTra->Position();
}

Vec3 DEquip_Gun::FireFXOnly() {
    const size_t index = currentGunIndex;
    // Three muzzles give 0, 1, 2, 0. With none, the index stays 0 and the shot leaves from the
    // gun's own position.
    currentGunIndex = index + 1 < FireFXParent.size() ? index + 1 : 0;

    BrambokManager::Instance()->CameraShakeScript->Shake();
    // The index follows FireFXParent, while either effect list may be shorter or empty, so each is
    // tested by itself.
    if (index < FireFXList.size()) FireFXList[index]->Play();
    if (index < ShellFXList.size()) ShellFXList[index]->Emit(1);
    SoundManager::PlaySound_PitchRandom(effect_Gun->FireSFX, kPitchSpread);
    DeerBlowOff();
    return (index < FireFXParent.size() ? *FireFXParent[index] : Owner()).Position();
}

void DEquip_Gun::DeerBlowOff() {
    // The push is against the camera's view, not against the line from muzzle to target.
    DamageManager::BlowOff(*BrambokManager::Instance()->BrambokPuppetNeckRigidbody,
                           -Camera::Main()->Owner().Forward(), DataAssetManager::Constant().FORCE_SMALL);
}

}  // namespace game
