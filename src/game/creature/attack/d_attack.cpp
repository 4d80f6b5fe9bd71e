/*
 * Runs the creature's unarmed attack from the press of the button to its release. A press switches
 * on the hit collider and starts either an animation or, in space, a beam that the per-frame
 * update keeps firing. Holding long enough lights the charged effect, and the release turns that
 * into one stronger shot. The press time and the charged light's active state carry the charge
 * from one step to the next.
 */
#include "game/creature/attack/d_attack.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/d_human.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/neck/ray_controller.h"
#include "game/creature/skins/d_mesh.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

// These index BeamList, so its entries must be given in this order.
enum Light { kCharging, kCharged };

bool InSpace() {
    return EraManager::CurrentEra() == EraType::Space;
}

}  // namespace

REGISTER_TYPE(DAttack);

void DAttack::Beam::Describe(Fields<Beam>& f) {
    f.Required("lightning", &Beam::lightning);
    f.Field("attackSphere", &Beam::attackSphere);
    f.Field("power", &Beam::power);
}

void DAttack::Describe(Fields<DAttack>& f) {
    f.Required("InAttackCollider", &DAttack::InAttackCollider);
    f.Field("EffectEventList", &DAttack::EffectEventList);
    f.Required("BeamList", &DAttack::BeamList);
    f.Required("beamStartTransform", &DAttack::beamStartTransform);
    f.Field("for2chargeTime", &DAttack::for2chargeTime);
    f.Watch("isShooting", &DAttack::isShooting);
}

void DAttack::Start() {
    // The manager and its head controller must exist before this runs, as neither is checked here.
    RayCTRL = BrambokManager::Instance()->HeadControllerScript->GetComponent<RayController>();
    const auto& guns = DataAssetManager::EffectData().EffectGunList;
    fireInterval = guns[GunType::Shot1].FireInterval;
    fireSFX_1 = guns[GunType::Shot1].FireSFX;
    fireSFX_2 = guns[GunType::Shot2].FireSFX;
}

void DAttack::GetButtonDown_Attack() {
    const auto d = BrambokManager::Instance();
    if (!d) return;
    if (BrambokManager::StateEquals(DSTATE::Normal)) {
        if (InSpace()) {
            AttackBeam_Start();
        } else {
            d->Animator_Normal->SetBool("IsAttacking", true);
        }
    }
    // Charging is timed from every press, whatever the form, but only the beam's update reads it.
    chargeStartedTime = Time::Now();
    InAttackCollider->SetEnabled(true);
    if (!BrambokManager::StateEquals(DSTATE::Human)) return;
    // The bear skin roars in place of the human attack, though its hit collider is already on.
    if (BrambokManager::CurrentSkin() == SkinType::Bear) return SoundManager::PlaySound(Sfx::BearRoar);
    d->DHumanScript->Attack();
}

void DAttack::StateChanged(DSTATE state) {
    if (state != DSTATE::Human) BrambokManager::Instance()->Animator_Human->SetTrigger("DStateChanged");
}

void DAttack::GetButtonUp_Attack(bool isJump) {
    const auto d = BrambokManager::Instance();
    if (!d) return;
    // A jump leaves the beam running in space. Finishing without a beam is harmless, because the
    // charged light is off and so no shot is fired.
    if (InSpace() && !isJump) AttackBeam_Finish();
    d->Animator_Normal->SetBool("IsAttacking", false);
    d->Animator_Human->SetBool("IsAttacking", false);
    InAttackCollider->SetEnabled(false);
    if (!isJump || d->DEquipCheckerScript->IsEquiped()) return;
    if (const auto touch = TouchButtonManager::Instance()) touch->FinishAttack();
}

void DAttack::UpdateMe() {
    if (isShooting && InSpace()) AttackBeam_Update();
}

void DAttack::AttackBeam_Start() {
    isShooting = true;
    BeamList[kCharging].lightning->SetActive(true);
    BrambokManager::Instance()->DMeshScript->AntlerFlash(true);
}

void DAttack::AttackBeam_Update() {
    // The time of the last small shot outlasts the beam, so quick tapping can't beat the interval.
    // The charged shot neither waits for this interval nor restarts it.
    if (Time::Now() - lastFiredTime > fireInterval) {
        Fire(false);
        lastFiredTime = Time::Now();
    }
    // With a charge time of 1, a press at 10.0 lights this at the first update after 11.0.
    if (Time::Now() - chargeStartedTime > for2chargeTime) BeamList[kCharged].lightning->SetActive(true);
}

void DAttack::AttackBeam_Finish() {
    isShooting = false;
    // This must be read before the loop below puts the lights out, or the charged shot would be
    // lost.
    if (BeamList[kCharged].lightning->ActiveSelf()) Fire(true);
    BrambokManager::Instance()->DMeshScript->AntlerFlash(false);
    for (const Beam& beam : BeamList) beam.lightning->SetActive(false);
}

void DAttack::Fire(bool isShot2) const {
    // Both positions are read at the moment of firing, so a held beam follows them as they move.
    ProjectileManager::AddProjectile(isShot2 ? DAttackType::Shot2 : DAttackType::Shot1,
                                     isShot2 ? GunType::Shot2 : GunType::Shot1,
                                     beamStartTransform->Position(), RayCTRL->toTra->Position());
    SoundManager::PlaySound_PitchRandom(isShot2 ? fireSFX_2 : fireSFX_1, 10);
}

}  // namespace game
