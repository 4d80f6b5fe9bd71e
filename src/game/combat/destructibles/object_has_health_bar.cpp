/*
 * Turns blows into lost health and, in the end, into a break. The damage overloads form a chain:
 * an attack type is looked up for its damage and interval, the interval is checked, and the last
 * overload takes the health and calls the virtual `Destroy`. That is built from small steps which
 * subclasses reorder or leave out. Once `hasBreak` is set, further damage is ignored.
 */
#include "game/combat/destructibles/object_has_health_bar.h"

#include "engine/content/describe.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/destructibles/health_bar_manager.h"
#include "game/combat/effects/effect_manager.h"
#include "game/combat/effects/item_drop_manager.h"
#include "game/creature/camera/camera_shake.h"
#include "game/creature/d_input_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "kits/fracture/fracturer.h"

namespace game {
namespace {

constexpr float kRumbleTime = 0.1f;  // seconds
constexpr float kCrumblePitchPercent = 20;
// Added to the durability, so that even an object with a durability of 0 gives some thrill.
constexpr float kLeastThrill = 0.3f;
// The least durabilities for these.
constexpr float kDropsChests = 1;
constexpr float kLargeExplosion = 2;

}  // namespace

REGISTER_TYPE(ObjectHasHealthBar);

void ObjectHasHealthBar::Describe(Fields<ObjectHasHealthBar>& f) {
    f.Field("isInvincible", &ObjectHasHealthBar::isInvincible);
    f.Field("Durability", &ObjectHasHealthBar::Durability);
    f.Field("HP", &ObjectHasHealthBar::HP);
    f.Watch("hasBreak", &ObjectHasHealthBar::hasBreak);
    f.Field("explodeObject", &ObjectHasHealthBar::explodeObject);
    f.Field("HPDisplayObj", &ObjectHasHealthBar::HPDisplayObj);
    f.Action("GetDamage", static_cast<void (ObjectHasHealthBar::*)(float)>(&ObjectHasHealthBar::GetDamage));
}

void ObjectHasHealthBar::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::ObjectHasHealthBar);
    originalScale = Owner().LocalScale();
    // Both default to this object, which lets the later steps use them without a check.
    if (!explodeObject) explodeObject = Owner();
    if (!HPDisplayObj) HPDisplayObj = Owner();
}

void ObjectHasHealthBar::Start() {
    FractureOptions::On(Owner()).crossSectionUv = {1, 1, 1, 1};
    if (const auto fracturer = FindObjectOfType<Fracturer>()) fracturer->Prepare(*explodeObject);
}

bool ObjectHasHealthBar::GetDamage(DAttackType dAttackType) {
    const DeerAttack& attack = DataAssetManager::DeerAttackData().AttackList[dAttackType];
    return GetDamage(static_cast<float>(attack.Damage), attack.DamageInterval);
}

// A `t` of 0 or less skips the interval check and leaves the time of the last blow as it was. True
// means that the blow was let through, not that health was lost: an invincible or broken object
// also returns true.
bool ObjectHasHealthBar::GetDamage(float damage, float t) {
    if (!Enabled()) return false;
    if (t > 0) {
        if (Time::Now() - lastDamagedTime <= t) return false;
        lastDamagedTime = Time::Now();
    }
    GetDamage(damage);
    return true;
}

void ObjectHasHealthBar::GetDamage(float damage) {
    if (hasBreak) return;
    // An invincible object skips the loss below but still shows its bar, with a 0 floating up.
    if (isInvincible) damage = 0;
    if (damage != 0) {
        // Has to come before the division. With a durability of 2, a damage of 30 takes 15 health,
        // from 100 to 85.
        if (Durability <= 0) return Destroy();
        HP -= damage / Durability;
        if (HP <= 0) return Destroy();
        DInputManager::Vibrate(0, 0.5f, kRumbleTime);
        if (damage > 1) Shake();
    }
    // The cast drops the fraction, so 0.5 health left shows as an empty bar, and for the shorter
    // time.
    HealthBarManager::DisplayHealthBar(*HPDisplayObj, static_cast<int>(HP), damage, false);
}

void ObjectHasHealthBar::Shake() {
    Tween::ShakeScale(Owner(), ShakeSetting::duration, ShakeSetting::strength).OnComplete(*this, [this] {
        // A shake may begin while another has the object stretched, so the end restores the scale
        // kept by `Awake`.
        Owner().SetLocalScale(originalScale);
    });
}

void ObjectHasHealthBar::Destroy() {
    RumbleHard();
    MarkBroken(*HPDisplayObj);
    PlayExplosion();
    // A durability of 1 gives 1.3 thrill and a drop, and one of 0.5 gives 0.8 and no drop.
    if (const auto thrill = ThrillManager::Instance()) thrill->AddThrill(Durability + kLeastThrill);
    if (const auto drops = ItemDropManager::Instance(); drops && Durability >= kDropsChests) {
        drops->DropItem_Random(HPDisplayObj->Position());
    }
    Explode();
}

void ObjectHasHealthBar::RumbleHard() {
    DInputManager::Vibrate(1, 1, kRumbleTime);
}

void ObjectHasHealthBar::MarkBroken(Object& display, float shownDamage) {
    hasBreak = true;
    HP = 0;
    HealthBarManager::DisplayHealthBar(display, 0, shownDamage, false);
}

void ObjectHasHealthBar::PlayExplosion() const {
    if (Durability == 0) return;
    // A durability of 1.9 still gives the medium explosion, and 2 the large one.
    const EffectType size = Durability < kLargeExplosion ? EffectType::Explosion_M : EffectType::Explosion_L;
    EffectManager::EffectPlay(size, Owner().Position());
}

void ObjectHasHealthBar::Explode() const {
    SoundManager::PlaySound_PitchRandom(Sfx::Crumble, kCrumblePitchPercent);
    // The pieces are made from the object before it is switched off. Without a fracturer in the
    // scene it simply disappears.
    if (const auto fracturer = FindObjectOfType<Fracturer>()) fracturer->Explode(*explodeObject);
    explodeObject->SetActive(false);
}

}  // namespace game
