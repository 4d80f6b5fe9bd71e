#pragma once

#include "engine/content/prefab.h"
#include "engine/core/color.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
class UIBar;
}  // namespace engine

namespace game {

/// Each is beaten by the one before it, and the first by the last.
NAMED_ENUM(BossCommandType, AttackWeek, AttackStrong, Defend);

/// One side of the command duel. The clips of its animator decide when a blow lands and the shield is up.
class BigBossFighter : public UpdateFromEx {
public:
    static void Describe(Fields<BigBossFighter>& f);

    /// Refused while it is cooling down.
    bool CommandInput(BossCommandType command);
    /// A counter is its own blow coming back off the other's shield.
    void Hit(bool isCounter);
    void GetDamage(int damage);
    void SetHP(int value);
    int GetHP() const { return HP; }
    bool IsDefending() const { return shield->ActiveSelf(); }
    void SkinColorChange(Color color);
    void ShieldHit();
    /// Puts the shield away and turns the trails off.
    void GameSet();

private:
    void Start() override;
    void UpdateMe() override;
    void BreakShield();
    void Shake(UIBar& bar, Vec3 home, TweenHandle& shake);
    void Rumble();

    // Animation events.
    void AttackCheck(int isStrong);
    void ShiedOn();
    void ShiedOff();
    void TrailOn(int index) { Trails.at(index)->SetActive(true); }
    void TrailOff(int index) { Trails.at(index)->SetActive(false); }
    void SoundWeekAttack();
    void SoundStrongAttack();
    void SoundDefend();
    void SoundDog(int index);
    void CurrentClipName();

    bool isPlayer = false;
    int MaxHP = 100;
    Ref<ParticleSystem> shieldHitEffect, hitEffect;
    std::vector<Ref<Object>> Trails;
    Ref<Object> shield;
    Prefab shieldBreakOriginal;
    float shieldFadeDuration = 0.2f;  // seconds
    Ease shieldFadeEase = Ease::InBack;
    Vec3 shieldScale{1};
    Ref<Animator> animator;
    Ref<UIBar> energyBar, staminaBar;
    float shakeDuration = 0.35f;  // seconds
    float shakeStrength = 14;     // canvas units
    int shakeVibrato = 12;        // swings a second
    Vec3 energyBarPosition{0}, staminaBarPosition{0};
    float coolTime = 5;  // seconds
    float coolTimeLeft = 0;
    Ref<MeshRenderer> skin;
    float colorChangeDuration = 0.15f;  // seconds
    Color blue{0, 0, 1};
    int HP = MaxHP;
    TweenHandle rumbleStop, shieldFade, skinFade, energyShake, staminaShake;
};

}  // namespace game
