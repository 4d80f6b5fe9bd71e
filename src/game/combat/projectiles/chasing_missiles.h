#pragma once

#include "game/combat/damage/enemy_hit_collider.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/effect_type.h"

namespace game {

/// The wobbling flight toward the creature that the enemies' missiles share.
class MissileChase {
public:
    /// Until this is set it only turns.
    bool IsActive = false;

protected:
    template <class Missile>
    static void DescribeChase(Fields<Missile>& f);

    void LockOn();
    void Steer(Object& missile) const;
    void Advance(Object& missile) const { missile.Translate(kForward * (speed * Time::Delta())); }

    Ref<Object> target;
    float speed = 5;       // metres a second
    float rotSpeed = 180;  // degrees a second
    EffectType effect = EffectType::Explosion_S;
    Vec2 noise;  // degrees of pitch and yaw in a frame
    float noiseSpeed = 0;
    float random = 0;
};

/// The muscle sheep's missile, which can be shot down.
class SheepMissile : public ObjectHasHealthBar, public MissileChase {
public:
    static void Describe(Fields<SheepMissile>& f);

    void UpdateMe() override;
    void Destroy() override;

private:
    void Awake() override;

    float lifeTime = 10;  // seconds of flight; -1 is for ever
};

class SharkMissile : public UpdateFromEx, public MissileChase {
public:
    static void Describe(Fields<SharkMissile>& f);

    void UpdateMe() override;

private:
    void Start() override { LockOn(); }
};

/// A sheep missile's warhead: the missile is spent once the creature takes the hit.
class SheepMissileHitCollider : public EnemyHitColliderSpecial {
public:
    static void Describe(Fields<SheepMissileHitCollider>& f);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SheepMissile> sheepMissile;
};

}  // namespace game
