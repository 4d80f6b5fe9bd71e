#pragma once

#include "game/combat/equipment/d_equipment.h"
#include "game/combat/gun_type.h"
#include "game/creature/attack_type.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DEquipChecker;
class RayController;
struct Effect_Gun;

/// Anything worn that shoots. While it is used it fires from each muzzle in turn, at the interval of its
/// row in the gun table, toward where the neck aims.
class DEquip_Gun : public DEquipment {
public:
    static void Describe(Fields<DEquip_Gun>& f);

    void OnEquip() override;
    void FixedUpdateMe() override;
    virtual void Fire();

protected:
    void Setup();
    /// The flash, sound, shake and recoil of a shot. Gives the muzzle that it came from.
    Vec3 FireFXOnly();
    /// The recoil, which moves the creature only while it is limp.
    static void DeerBlowOff();
    Vec3 AimPoint() const;

    game::DAttackType DAttackType = game::DAttackType::Other;
    GunType gunType = GunType::Other;
    Ref<RayController> RayCTRL;
    Ref<DEquipChecker> dEquipChecker;

private:
    std::vector<Ref<Object>> FireFXParent, ShellFXParent, ShakeGun;
    std::vector<float> ZList;
    std::vector<Vec3> LocalPositionList;
    std::vector<Ref<ParticleSystem>> FireFXList, ShellFXList;
    const Effect_Gun* effect_Gun = nullptr;  // the tables last for the run
    size_t currentGunIndex = 0;
    float lastFiredTime = 0;
    float impactFire = 0.5f;
};

}  // namespace game
