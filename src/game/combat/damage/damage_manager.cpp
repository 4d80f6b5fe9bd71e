/*
 * Carries blows both ways between the creature and the rest of the world. The creature's attack is
 * first offered to the head-growing check, then to an object with a health bar, then to an enemy's
 * hit box; push, effect and camera shake follow only if one of the last two accepts it. An enemy's
 * attack goes to a `DHitbox`, and its reaction and effect depend on acceptance in the same way.
 * Intervals are passed on to the receivers, whose false return stops everything that would follow.
 */
#include "game/combat/damage/damage_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/city/vehicles/vehicle_changer.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/damage/head_scale_changer.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/effects/effect_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/projectiles/projectile_data.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/camera/camera_shake.h"
#include "game/creature/health/d_hitbox.h"
#include "game/shell/data/data_asset_manager.h"

namespace game::DamageManager {
namespace {

constexpr float kMaxPowerDamage = 1e6f;
constexpr float kSamePoint = 1e-5f;  // metres

// `HeadChange` takes these as a plain int, so their order has to match the numbers given in the
// header.
enum HeadPart { kScale, kLongHead, kLongChest };

bool IsBodyBlow(DAttackType type) {
    return type == DAttackType::Foot || type == DAttackType::Human_Tackle || type == DAttackType::PunchRuch ||
           type == DAttackType::PunchFinish;
}

void VehicleActivateRigidbody(const Object& target) {
    if (const auto vehicle = target.GetComponent<VehicleChanger>()) vehicle->ActivateRigidbody(false);
}

}  // namespace

bool DamageFromDeer(Collider& other, DAttackType dAttackType, Vec3 hitPosition) {
    if (other.IsTrigger()) return false;
    const DeerAttack& attack = DataAssetManager::DeerAttackData().AttackList[dAttackType];
    const Vec3 creaturePosition = BrambokManager::DPosition();
    // Settled before anything else uses the point, since both the effect and the push depend on
    // it. A point within 0.01 mm of the world's origin counts as zero.
    if (Length(hitPosition) < kSamePoint) hitPosition = other.ClosestPointOnBounds(creaturePosition);

    // A head change replaces damage, push and camera shake, and only the effect still plays. When
    // the check returns false, the ordinary blow goes ahead.
    if (DLCAttckCheck(dAttackType, other)) {
        EffectManager::EffectPlay(attack.effectType, hitPosition);
        return true;
    }
    Object& target = other.Owner();
    if (!DamageFromDeer(target, static_cast<float>(attack.Damage), attack.DamageInterval,
                        attack.activateRagdoll))
        return false;

    if (attack.activateRagdoll) {
        VehicleActivateRigidbody(target);
        // The direction is not normalized: a hit point 2 m from the creature pushes twice as hard
        // as one 1 m away.
        BlowOff(target, hitPosition - creaturePosition);
    }
    EffectManager::EffectPlay(attack.effectType, hitPosition);
    if (const auto creature = BrambokManager::Instance()) creature->CameraShakeScript->Shake();
    return true;
}

bool DamageFromDeer(Object& target, float damage, float damageInterval, bool activateRagdoll) {
    if (const auto creature = BrambokManager::Instance(); creature && creature->IsMaxPower)
        damage = kMaxPowerDamage;
    // An object without HP left does not end the search: a target that also has an enemy's hit box
    // can still be hurt through that.
    if (const auto object = target.GetComponent<ObjectHasHealthBar>(); object && object->HP > 0) {
        return object->GetDamage(damage, damageInterval);
    }

    const auto hitBox = target.GetComponent<EnemyHitBox>();
    if (!hitBox) return false;
    const auto enemy = hitBox->EnemyControllerScript();
    if (!enemy) {
        Log("ECSない！！ + {}", target.Name());
        return false;
    }
    // Dead and grabbed enemies are ruled out before the hit box is called, so a
    // `HitMaterialChanger` does not change its material for them either.
    return enemy->HP > 0 && !enemy->Grabbed && hitBox->GetDamage(damage, damageInterval, activateRagdoll);
}

bool DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, Vec3 from) {
    // Ends the blow before the hit box is asked, so an unhurt creature shows no reaction or
    // effect.
    if (const auto creature = BrambokManager::Instance(); creature && creature->IsNoDamage) return false;
    const auto hitbox = collider.GetComponent<DHitbox>();
    if (!hitbox) return false;
    if (!hitbox->GetDamage(static_cast<float>(eAttack.Damage), eAttack.DamageInterval,
                           eAttack.activateRagdoll))
        return false;

    hitbox->GetDamageReaction(collider, from);
    EffectManager::EffectPlay(eAttack.effectType, collider.ClosestPointOnBounds(from));
    return true;
}

bool DLCAttckCheck(DAttackType dAttackType, Collider& other) {
    if (dAttackType == DAttackType::DLC_GoldenGun) return HeadChange(other, kScale);
    // The giraffe needs one of the body blows as well as the skin; its other attacks deal ordinary
    // damage.
    return BrambokManager::CurrentSkin() == SkinType::Giraffe && IsBodyBlow(dAttackType) &&
           HeadChange(other, kLongHead);
}

bool HeadChange(Collider& other, int index) {
    const auto hitBox = other.GetComponent<EnemyHitBox>();
    const Ref<EnemyController> enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
    // False sends the attack back to the ordinary path, so the golden gun still deals its table
    // damage to an enemy who is not a civilian.
    if (!enemy || enemy->Grabbed || !enemy->IsCivilian()) return false;
    const auto changer = enemy->GetComponent<HeadScaleChanger>();
    if (!changer) return false;

    if (index == kScale) changer->ScalePlus();
    if (index == kLongHead) changer->LongPlus_Head();
    if (index == kLongChest) changer->LongPlus_Chest();
    // True even if the changer has reached its limit and did nothing, so a fully grown civilian
    // still takes no damage from these attacks.
    return true;
}

void BlowOff(Rigidbody& body, Vec3 direction, float force) {
    // `VelocityChange` ignores mass, so heavy and light bodies gain the same speed. A direction of
    // length 2 with a force of 3 adds 6 metres a second.
    body.AddForce(direction * force, ForceMode::VelocityChange);
    // The spin depends on the force alone, whatever the direction of the push.
    body.AddTorque(kOne * force, ForceMode::VelocityChange);
}

void BlowOff(Object& target, Vec3 direction) {
    if (const auto body = target.GetComponent<Rigidbody>())
        BlowOff(*body, direction, DataAssetManager::Constant().FORCE_SMALL);
}

void BlowOff(const HitData& hit, float force) {
    if (const auto body = hit.gameObject->GetComponent<Rigidbody>()) BlowOff(*body, -hit.direction, force);
}

void BlowOff(Vec3 direction, float force) {
    // Expects the creature to exist, with its pelvis body set.
    BlowOff(*BrambokManager::Instance()->BrambokPuppetPelvisRigidbody, direction, force);
}

}  // namespace game::DamageManager
