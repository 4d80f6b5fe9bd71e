/*
 * Runs one fighter of a command duel, for the player's side and the boss's alike. An accepted
 * command spends the cooldown and sets an animator trigger and a skin colour, no more. The clips
 * then call back through the registered actions to raise the shield or to have an attack judged.
 * The manager judges it and calls `Hit` on whoever suffers, and that lowers the health and reports
 * a loss. Shield, skin, rumble and bar tweens are kept in handles, so a new one can end the one
 * before it.
 */
#include "game/combat/duel/big_boss_fighter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/widgets/bar.h"
#include "game/combat/duel/big_boss_fighter_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "kits/fracture/fracturer.h"

namespace game {
namespace {

// With the default 100 health, the tenth blow decides the duel.
constexpr int kBlow = 10;            // health
constexpr float kBossSpeed = 0.9f;   // of its animation
constexpr float kRumbleTime = 0.2f;  // real seconds
constexpr float kDye = 0.8f;         // how far the parts that do not glow take on a command's colour
// In the order of `BossCommandType`, whose value is the index here and into the colours in
// `CommandInput`.
constexpr std::array kTriggers{"AttackWeek", "AttackStrong", "Defend"};
const Color kPlain{1, 1, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0};

}  // namespace

/// Takes the colour of the last command off the fighter.
class BigBossColorChangeState : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        // The fighter has to be on the same object as the animator that enters the state.
        animator.GetComponent<BigBossFighter>()->SkinColorChange(kPlain);
    }
};

REGISTER_TYPE(BigBossFighter);
REGISTER_TYPE(BigBossColorChangeState);

void BigBossFighter::Describe(Fields<BigBossFighter>& f) {
    using F = BigBossFighter;
    f.Field("isPlayer", &F::isPlayer);
    f.Field("MaxHP", &F::MaxHP);
    f.Required("shieldHitEffect", &F::shieldHitEffect);
    f.Required("hitEffect", &F::hitEffect);
    f.Field("Trails", &F::Trails);
    f.Required("shield", &F::shield);
    f.Required("shieldBreakOriginal", &F::shieldBreakOriginal);
    f.Field("shieldFadeDuration", &F::shieldFadeDuration);
    f.Field("shieldFadeEase", &F::shieldFadeEase);
    f.Required("energyBar", &F::energyBar);
    f.Required("staminaBar", &F::staminaBar);
    f.Field("shakeDuration", &F::shakeDuration);
    f.Field("shakeStrength", &F::shakeStrength);
    f.Field("shakeVibrato", &F::shakeVibrato);
    f.Field("coolTime", &F::coolTime);
    f.Required("skin", &F::skin);
    f.Field("colorChangeDuration", &F::colorChangeDuration);
    f.Field("blue", &F::blue);
    f.Watch("coolTimeLeft", &F::coolTimeLeft);
    f.Watch("HP", &F::HP);
    f.Watch("IsDefending", &F::IsDefending);
    // Animation clips reach these actions by the names given here, so a renamed action must be
    // renamed in the clips too.
    f.Action("AttackCheck", &F::AttackCheck);
    f.Action("ShiedOn", &F::ShiedOn);
    f.Action("ShiedOff", &F::ShiedOff);
    f.Action("TrailOn", &F::TrailOn);
    f.Action("TrailOff", &F::TrailOff);
    f.Action("GameSet", &F::GameSet);
    f.Action("SoundWeekAttack", &F::SoundWeekAttack);
    f.Action("SoundStrongAttack", &F::SoundStrongAttack);
    f.Action("SoundDefend", &F::SoundDefend);
    f.Action("SoundDog", &F::SoundDog);
    f.Action("ShieldHit", &F::ShieldHit);
    f.Action("CurrentClipName", &F::CurrentClipName);
}

void BigBossFighter::Start() {
    animator = GetComponent<Animator>();
    // The resting scale and positions are read before any tween moves them. Later shakes and
    // shield raises return to these values.
    shieldScale = shield->LocalScale();
    energyBarPosition = energyBar->Owner().LocalPosition();
    staminaBarPosition = staminaBar->Owner().LocalPosition();
    energyBar->valueMax = MaxHP;
    SetHP(MaxHP);
    GameSet();
    if (!isPlayer) animator->speed = kBossSpeed;
    skin->OwnMaterial().SetKeyword("_EMISSION", true);
    // Starts with a full cooldown, so the first command is refused until `coolTime` has passed.
    coolTimeLeft = coolTime;
}

void BigBossFighter::UpdateMe() {
    coolTimeLeft = std::max(coolTimeLeft - Time::Delta(), 0.0f);
    // Fills as the cooldown runs: with 2 of 5 seconds left, the bar stands at 60. `coolTime` must
    // be above 0.
    staminaBar->SetValue(static_cast<int>((coolTime - coolTimeLeft) / coolTime * 100));
}

bool BigBossFighter::CommandInput(BossCommandType command) {
    if (coolTimeLeft > 0) {
        Shake(*staminaBar, staminaBarPosition, staminaShake);
        return false;
    }
    coolTimeLeft = coolTime;
    // A trigger the animator has not used yet would otherwise set off an old command after this
    // one.
    for (const char* trigger : kTriggers) animator->ResetTrigger(trigger);
    const auto index = static_cast<size_t>(command);
    animator->SetTrigger(kTriggers.at(index));
    SkinColorChange(std::array{kGreen, kRed, blue}.at(index));
    return true;
}

void BigBossFighter::Hit(bool isCounter) {
    animator->SetTrigger("D_Hit");
    SkinColorChange(kPlain);
    Shake(*energyBar, energyBarPosition, energyShake);
    // Read before `GameSet` below switches the shield off. A counter that lands on a raised shield
    // breaks it and sounds like a plain punch; without a shield it has its own sound and no hit
    // effect.
    const bool shielded = IsDefending();
    if (shielded) BreakShield();
    GetDamage(kBlow);
    if (isCounter && !shielded) {
        SoundManager::PlaySound(Sfx::Counter);
    } else {
        hitEffect->Play();
        SoundManager::PlaySound(Sfx::Punch);
    }
    // The hit may cut short the clip that would have lowered the shield or turned off the trails.
    GameSet();
}

void BigBossFighter::BreakShield() {
    // The copy stands where the shield is and serves just as material for the pieces, so it is
    // removed at once. The real shield survives to be raised again.
    Object& copy = Instantiate(shieldBreakOriginal, shield->Position(), shield->Rotation());
    if (const auto fracturer = FindObjectOfType<Fracturer>()) fracturer->Explode(copy);
    SoundManager::PlaySound(Sfx::Shatter);
    Destroy(copy);
}

void BigBossFighter::GetDamage(int damage) {
    Rumble();
    SetHP(HP - damage);
    Log("HP : {}  isPlayer : {}", HP, isPlayer ? "True" : "False");
    if (HP > 0) return;
    BigBossFighterManager::Instance()->Lose(isPlayer);
    animator->SetTrigger(isPlayer ? "Died" : "Dance");
}

void BigBossFighter::SetHP(int value) {
    HP = value;
    energyBar->SetValue(HP);
}

void BigBossFighter::Rumble() {
    const Settings* settings = SettingsManager::DSettings();
    if (!settings || !settings->Vibration) return;
    Input::Vibrate(1, 1);
    // An earlier stop still waiting would cut this rumble short. The new one runs in real time, so
    // the motors stop even while game time is slowed or paused.
    rumbleStop.Kill();
    rumbleStop = Tween::DelayedCall(*this, kRumbleTime, [] { Input::Vibrate(0, 0); }).RealTime();
}

// Swings the bar sideways around `home`, the position kept from `Start`. Using that and not the
// current position keeps a shake that interrupts another from shifting the bar for good.
void BigBossFighter::Shake(UIBar& bar, Vec3 home, TweenHandle& shake) {
    shake.Kill();
    shake = Tween::Value(*this, 0.0f, 1.0f, shakeDuration,
                         [this, home, moved = Ref<Object>(bar.Owner())](float t) {
                             // `t * shakeDuration` is the time in seconds, which is why the ease
                             // must be linear. Halfway through, with the defaults, the sine of 2.1
                             // pi is about 0.31, and 0.31 * 14 * 0.5 moves the bar about 2.2
                             // units. The last factor reaches 0 at the end, leaving the bar at
                             // home.
                             const float swing =
                                 std::sin(std::numbers::pi_v<float> * t * shakeDuration * shakeVibrato);
                             moved->SetLocalPosition(home + kRight * (swing * shakeStrength * (1 - t)));
                         })
                .SetEase(Ease::Linear);
}

void BigBossFighter::SkinColorChange(Color color) {
    skinFade.Kill();
    // Starts from the colour showing now, so a fade that interrupts another does not jump.
    const Color from = skin->OwnMaterial().emission;
    skinFade = Tween::Value(*this, 0.0f, 1.0f, colorChangeDuration, [this, from, color](float t) {
        Material& material = skin->OwnMaterial();
        material.emission = Lerp(from, color, t);
        // Follows the glow but stays a fifth white: at full red the surface is (1, 0.2, 0.2).
        material.color = Lerp(kPlain, material.emission, kDye);
    });
}

void BigBossFighter::AttackCheck(int isStrong) {
    // The clip passes a number, and 1 alone means a strong attack.
    BigBossFighterManager::Instance()->AttackCheck(isPlayer, isStrong == 1);
}

void BigBossFighter::ShiedOn() {
    // A fade still running would go on shrinking the shield and switch it off at its end. The
    // scale is restored because that fade may have stopped anywhere on the way to zero.
    shieldFade.Kill();
    shield->SetLocalScale(shieldScale);
    shield->SetActive(true);
}

void BigBossFighter::ShiedOff() {
    shieldFade.Kill();
    shieldFade =
        Tween::Scale(*shield, kZero, shieldFadeDuration).SetEase(shieldFadeEase).OnComplete(*this, [this] {
            shield->SetActive(false);
        });
}

void BigBossFighter::ShieldHit() {
    shieldHitEffect->Play();
}

void BigBossFighter::GameSet() {
    // May leave the shield partly shrunk, which `ShiedOn` puts right.
    shieldFade.Kill();
    shield->SetActive(false);
    for (const Ref<Object>& trail : Trails) trail->SetActive(false);
}

void BigBossFighter::SoundWeekAttack() {
    SoundManager::PlaySound(Sfx::Jab);
}

void BigBossFighter::SoundStrongAttack() {
    SoundManager::PlaySound(Sfx::Haymaker);
}

void BigBossFighter::SoundDefend() {
    SoundManager::PlaySound(Sfx::Guard);
}

void BigBossFighter::SoundDog(int index) {
    if (isPlayer) BigBossFighterManager::Instance()->PlaySoundDog(index);
}

void BigBossFighter::CurrentClipName() {
    Log("AnimationClip名 : {}", animator->CurrentState().name);
}

}  // namespace game
