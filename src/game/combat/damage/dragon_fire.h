#pragma once

#include "game/creature/attack_type.h"
#include "game/game.h"

namespace game {

/// The trigger of the ridden dragon's breath.
class DragonFire : public Behaviour {
public:
    static void Describe(Fields<DragonFire>& f);

    bool IsActive = true;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Burn(Collider& other) const;

    DAttackType dAttackType = DAttackType::Dragon;
    float minInterval = 0.1f;  // seconds after `lastDamageTime` in which nothing that enters burns
    float lastDamageTime = 0;
    bool hasInterval = false;
};

}  // namespace game
