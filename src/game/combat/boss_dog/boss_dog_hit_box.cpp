/*
 * Turns blows on one part of the boss dog into damage to the boss and, when that part breaks, into
 * the follow-up for its kind. GetDamage asks PassOn first, and a blow that PassOn refuses leaves
 * the part's own health alone too. Destroy reports to BossDog before it does the follow-up, and
 * only a sheep is made breakable again afterwards.
 */
#include "engine/content/describe.h"
#include "game/combat/boss_dog/boss_dog.h"
#include "game/combat/boss_dog/boss_dog_only.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/effects/effect_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

/// A piece of the boss dog with health of its own, which passes a share of each blow on to the boss.
class BossDogHitBox : public ObjectHasHealthBar {
public:
    static void Describe(Fields<BossDogHitBox>& f) {
        f.Required("bossDog", &BossDogHitBox::bossDog);
        f.Field("hitType", &BossDogHitBox::hitType);
        f.Field("waitNextTime", &BossDogHitBox::waitNextTime);
        f.Field("canDamagePer", &BossDogHitBox::canDamagePer);
        f.Watch("canDestroy", &BossDogHitBox::canDestroy);
    }

    void GetDamage(float damage) override {
        // With a damage of 100 and a Durability of 2, the share is 100 / 2 / 5 = 10.
        constexpr float kBoxesToABoss = 5;
        if (PassOn(damage / Durability / kBoxesToABoss)) ObjectHasHealthBar::GetDamage(damage);
    }

    void Destroy() override {
        // Further calls stop here until Rearm sets the flag again, so a part explodes and reports
        // once each time it is broken.
        if (!std::exchange(canDestroy, false)) return;
        EffectManager::EffectPlay(bossDog->DestroyedEfectType, Owner().Position());
        bossDog->HitBoxDestroyed(hitType);
        switch (hitType) {
            case BossDogHitType::Sheep: After(waitNextTime, [this] { Rearm(); }); break;
            case BossDogHitType::PoliceCarR:
            case BossDogHitType::PoliceCarL: FoldAway(); break;
            case BossDogHitType::Dog: Owner().Parent()->GetComponent<BossDogOnly>()->Die(); break;
            case BossDogHitType::Other: break;
        }
    }

private:
    /// Says whether the blow counts at all.
    bool PassOn(float share) {
        // Sheep pass nothing on to the boss, and blows wear them down only until both arms are
        // broken.
        if (hitType == BossDogHitType::Sheep) return !bossDog->BothArmBroken();
        if (hitType != BossDogHitType::Dog) {
            if (damagedPer > canDamagePer) return false;
            // The total takes the whole share while the boss gets only what was left. At 18 of 20,
            // a share of 5 passes on 2 and makes the total 23, and every later blow is refused
            // above.
            const float left = canDamagePer - damagedPer;
            damagedPer += share;
            share = std::min(share, left);
        }
        bossDog->GetComponent<EnemyController>()->GetDamage(share);
        return true;
    }

    void Rearm() {
        canDestroy = true;
        HP = 100;
    }

    void FoldAway() const {
        Tween::LocalRotateBy(*Owner().Parent(), bossDog->RotateCarAngles, bossDog->RotatedDuration);
        SoundManager::PlaySound_PitchRandom(Sfx::ArmourBreak, 10);
    }

    Ref<BossDog> bossDog;
    BossDogHitType hitType = BossDogHitType::Other;
    bool canDestroy = true;
    float waitNextTime = 3;   // seconds until a sheep can be felled again
    float canDamagePer = 20;  // the most that it passes on
    float damagedPer = 0;
};

REGISTER_TYPE(BossDogHitBox);

}  // namespace game
