#pragma once

#include "game/combat/gun_type.h"
#include "game/shell/data/enemy_data.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyController;
class LaserSight;
struct Effect_Gun;

/// What both kinds of enemy gun have: barrels that fire in turn, with the look and sound of their gun type.
class EnemyBarrels {
protected:
    template <class T>
    static void DescribeBarrels(Fields<T>& f);

    const Effect_Gun& Effect() const;
    void MakeEffects();
    /// A `speed` of 0 is the projectile's own.
    void Shoot(Vec3 from, Vec3 to, float speed);

    GunType gunType = GunType::Other;
    Ref<EnemyController> enemyController;

private:
    int attackIndex = 0;
    std::vector<Ref<Object>> FireFXParent;
    std::vector<Ref<Object>> ShellFXParent;
    std::vector<Ref<ParticleSystem>> FireFXList;
    std::vector<Ref<ParticleSystem>> ShellFXList;
    size_t currentGunIndex = 0;
};

/// Beside an enemy's controller: fires by itself whenever its laser sight rests on the creature.
class EnemyGun : public UpdateFromEx, public EnemyBarrels {
public:
    static void Describe(Fields<EnemyGun>& f);

    void Setup() { MakeEffects(); }
    void Fire();

private:
    void Awake() override { Setup(); }
    void UpdateMe() override;

    Ref<LaserSight> laserSight;
    float lastFiredTime = 0;
};

/// Fires straight at the creature when it is told to, one shot or a burst.
class EnemyGunWithoutHit : public Behaviour, public EnemyBarrels {
public:
    static void Describe(Fields<EnemyGunWithoutHit>& f);

    void Setup();
    void Fire();
    void NormalFire();
    Routine RapidFire(int count);

private:
    void Start() override { Setup(); }

    Ref<Object> bullet_s;  // the muzzle
    Ref<Object> bullet_t;
    bool isRapid = false;
    float rapidFireInterval = 0.1f;  // seconds
    int rapidCount = 3;
};

}  // namespace game
