/*
 * Decides whether a blow counts, and passes on the ones that do. A blow taken goes to DStatus as
 * lost health, opens a short window of invincibility, and may throw the body through DBlowOff and
 * play a voice. Rolling opens the same window through the state behaviour at the end. The flinch
 * is separate: GetDamageReaction only picks and triggers an animation, and takes no health.
 */
#include "game/creature/health/d_hitbox.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_blow_off.h"
#include "game/creature/health/d_status.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

REGISTER_TYPE(DHitbox);

void DHitbox::Describe(Fields<DHitbox>& f) {
    f.Required("HitboxPoint_Normal", &DHitbox::HitboxPoint_Normal);
    f.Field("HitboxPoint_Human", &DHitbox::HitboxPoint_Human);
    f.Field("invincibleTime", &DHitbox::invincibleTime);
    f.Field("IsInvincible", &DHitbox::IsInvincible);
    f.Required("blowOff", &DHitbox::blowOff);
    f.Field("voices", &DHitbox::voices);
    // The cast picks the two-argument overload; the bare name would be ambiguous.
    f.Action("GetDamage", static_cast<bool (DHitbox::*)(float, bool)>(&DHitbox::GetDamage));
}

void DHitbox::OnDisable() {
    UpdateFromEx::OnDisable();
    // Cleared by hand, because the timer stopped below is what would have cleared it.
    IsInvincible = false;
    windowEnd.Stop();
}

bool DHitbox::GetDamage(float damage, bool activateRagdoll) {
    const SkinType skin = BrambokManager::CurrentSkin();
    if (IsInvincible || (skin == SkinType::Bear && BrambokManager::StateEquals(DSTATE::Human))) return false;
    DStatus& status = *BrambokManager::Instance()->DStatusScript;
    // This skin loses KillDeer's 100 points whatever the damage, and skips the window, the throw
    // and the voice.
    if (skin == SkinType::You) {
        status.KillDeer();
        return true;
    }
    status.ChangeHP(-damage);
    BeInvincible();
    if (activateRagdoll) BlowOff();
    if (!voices.empty()) SoundManager::PlaySound_OneShot(Random().Pick(voices));
    return true;
}

bool DHitbox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
    // An interval of 0 or less skips this limit and leaves the remembered time alone.
    if (damageInterval > 0) {
        if (Time::Now() - lastDamagedTime <= damageInterval) return false;
        lastDamagedTime = Time::Now();
    }
    return GetDamage(damage, activateRagdoll);
}

// Windows overlap, a roll begun just after a blow for one: the creature is safe until the last of them ends.
void DHitbox::BeInvincible() {
    const float until = Time::RealNow() + invincibleTime;
    // A flag that is set with no timer running does not count as an open window, so it gets an end
    // here.
    if (IsInvincible && windowEnd.IsRunning() && until <= invincibleUntil) return;
    IsInvincible = true;
    invincibleUntil = until;
    // With 0.5 seconds, a window opened at 10.0 and renewed at 10.2 ends at 10.7. Left running,
    // the first timer would clear the flag at 10.5.
    windowEnd.Stop();
    windowEnd = AfterReal(invincibleTime, [this] { IsInvincible = false; });
}

void DHitbox::BlowOff() {
    // A hit point directly below makes DBlowOff throw straight up.
    blowOff->BlowOff(Owner().Position() + kDown);
}

void DHitbox::GetDamageReaction(const Collider& collider, Vec3 from) {
    if (!BrambokManager::StateEquals(DSTATE::Normal)) return;
    Animator& animator = *BrambokManager::Instance()->Animator_Normal;
    animator.SetInteger("IDInt", AngleToIndex(HitAngle(collider, from)));
    animator.SetTrigger("Damaged");
}

float DHitbox::HitAngle(const Collider& collider, Vec3 from) {
    const Object& body = collider.Owner();
    const Vec3 direction = collider.ClosestPointOnBounds(from) - body.Position();
    // Angle has no sign, so the cross product supplies it: its y is positive when the hit lies to
    // the right of forward.
    return Angle(body.Forward(), direction) * Sign(Cross(body.Forward(), direction).y);
}

int DHitbox::AngleToIndex(float angle) {
    constexpr float kSector = 60;
    // The cast drops the fraction towards zero, and the added sector keeps 0 from covering both
    // sides of the front: 45 gives 105 / 60, so 1, and -130 gives -190 / 60, so -3.
    return static_cast<int>((angle + kSector * Sign(angle)) / kSector);
}

void DHitbox::SetHitBoxPoint(Object& point) {
    // Parent first, as the pose and scale below are relative to it.
    Owner().SetParent(point);
    Owner().SetLocalPose(kZero, kNoRotation);
    Owner().SetLocalScale(kOne);
}

/// On a roll's state: nothing hurts the creature as it tumbles.
class DRollingStateBehavior : public StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo&, int) override {
        // The window lasts the hitbox's invincibleTime from entry; leaving the state does not
        // close it.
        BrambokManager::Instance()->DHitboxScript->BeInvincible();
    }
};

REGISTER_TYPE(DRollingStateBehavior);

}  // namespace game
