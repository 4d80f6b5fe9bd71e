/*
 * Flies missiles at the creature by turning them a little on each update and then moving them
 * forward. MissileChase holds the shared steering; LockOn picks the target and a noise offset, and
 * Steer uses both. The sheep can run out of time, while the shark flies on without a limit.
 * IsActive holds back the forward motion but not the turning.
 */
#include "game/combat/projectiles/chasing_missiles.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/effects/effect_manager.h"
#include "game/creature/brambok_manager.h"
#include "kits/noise/perlin.h"

namespace game {
namespace {

// Compared exactly with lifeTime. A countdown cannot be mistaken for it, because the missile is
// destroyed as soon as the value falls below 0.
constexpr float kForEver = -1;

}  // namespace

template <class Missile>
void MissileChase::DescribeChase(Fields<Missile>& f) {
    const auto field = [&f]<class T>(const char* name, T MissileChase::*member) {
        // Fields<Missile> is given members of Missile, so the base class pointer is converted.
        f.Field(name, static_cast<T Missile::*>(member));
    };
    field("speed", &MissileChase::speed);
    field("rotSpeed", &MissileChase::rotSpeed);
    field("effect", &MissileChase::effect);
    field("IsActive", &MissileChase::IsActive);
    field("noise", &MissileChase::noise);
    field("noiseSpeed", &MissileChase::noiseSpeed);
}

void MissileChase::LockOn() {
    // Without a creature the target stays empty, and Steer then only adds the wobble.
    if (const auto creature = BrambokManager::Instance()) target = creature->HitBox();
    // Gives each missile its own place in the noise, so that those launched together do not sway
    // alike.
    random = static_cast<float>(Random().Range(0, 100));
}

void MissileChase::Steer(Object& missile) const {
    if (target) {
        const Vec3 toTarget = target->Position() - missile.Position();
        const float angle = Angle(missile.Forward(), toTarget);
        // The share of the remaining angle to turn now: with rotSpeed 90, a step of 0.02 and an
        // angle of 45 it is 1.8 / 45 = 0.04, so the turn is 1.8 whatever the angle. Clamp01
        // prevents overshooting, and an angle of 0 avoids the division.
        const float share = angle == 0 ? 1 : rotSpeed * Time::Delta() / angle;
        missile.SetRotation(Slerp(missile.Rotation(), LookRotation(toTarget), Clamp01(share)));
    }
    const float along = noiseSpeed * Time::Now();
    // Noise of about 0 to 1 is centred on 0, so noise.x = 10 sways by up to about 5 either way.
    // Swapping the arguments gives the two axes different courses.
    missile.Rotate(
        {(PerlinNoise(along, random) - 0.5f) * noise.x, (PerlinNoise(random, along) - 0.5f) * noise.y, 0});
}

REGISTER_TYPE(SheepMissile);

void SheepMissile::Describe(Fields<SheepMissile>& f) {
    DescribeChase(f);
    f.Field("lifeTime", &SheepMissile::lifeTime);
}

void SheepMissile::Awake() {
    ObjectHasHealthBar::Awake();
    SetUpdateOrder(ApplicationUpdateOrder::SheepMissile);
    LockOn();
}

void SheepMissile::UpdateMe() {
    Steer(Owner());
    // The lifetime also waits for IsActive, so a missile that has not been released does not age.
    if (!IsActive) return;
    if (lifeTime != kForEver) {
        lifeTime -= Time::Delta();
        if (lifeTime < 0) return Destroy();
    }
    Advance(Owner());
}

void SheepMissile::Destroy() {
    EffectManager::EffectPlay(effect, Owner().Position());
    Owner().SetActive(false);
    engine::Destroy(Owner());
}

REGISTER_TYPE(SharkMissile);

void SharkMissile::Describe(Fields<SharkMissile>& f) {
    DescribeChase(f);
}

void SharkMissile::UpdateMe() {
    // The wobble in Steer is not scaled by the time step, so it would keep turning the missile
    // during a pause.
    if (Time::Scale() == 0) return;
    Steer(Owner());
    if (IsActive) Advance(Owner());
}

REGISTER_TYPE(SheepMissileHitCollider);

void SheepMissileHitCollider::Describe(Fields<SheepMissileHitCollider>& f) {
    f.Required("sheepMissile", &SheepMissileHitCollider::sheepMissile);
}

void SheepMissileHitCollider::OnTriggerEnter(Collider& other) {
    // A touch that deals no damage leaves the missile flying. A hit destroys the object directly,
    // without the effect that SheepMissile::Destroy plays.
    if (DamageManager::DamageFromEnemy(other, eAttack, Owner().Position())) Destroy(sheepMissile->Owner());
}

/// Puts the animated object back where it stood when the state began.
class SheepMissileState : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        startPosition = animator.Owner().Position();
    }
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        animator.Owner().SetPosition(startPosition);
    }

private:
    Vec3 startPosition;
};

REGISTER_TYPE(SheepMissileState);

}  // namespace game
