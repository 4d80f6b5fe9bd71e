#pragma once

#include <limits>

#include "game/creature/attack_type.h"
#include "game/shell/data/enemy_data.h"

namespace game {

/// One shot. Its damage comes from its attack, and never from `damage` or `strength`.
struct ProjectileData {
    bool IsDeersAttack = true;
    game::DAttackType DAttackType = game::DAttackType::Other;
    EnemyAttack EAttack;
    LayerMask HitLayerMask;
    std::string prefab = "DefaultBullet";  // its pool
    Vec3 startPosition;
    Vec3 endPosition;
    Vec3 position;
    float speed = 50;  // metres a second
    Vec3 direction;
    float damage = 1;
    float strength = 1;
    float sourceStrength = 1;
    float lifetime = 3;  // seconds left
    float sourceLifeTime = 3;
    float lifePercentage = 1;
    std::string sound = "None";
    std::string trail = "None";
    std::string explosion = "None";
    std::string areaDamage = "None";
    Ref<Object> target;
    Ref<Object> sender;
};

struct HitData {
    Ref<Collider> collider;
    bool result = false;
    Ref<Object> gameObject;
    Vec3 direction = kUp;  // the surface's normal
    Vec3 position;
    float distance = std::numeric_limits<float>::infinity();
};

class IProjectile {
public:
    virtual ~IProjectile() = default;
    virtual void Initialize(const ProjectileData& data) = 0;
};

}  // namespace game
