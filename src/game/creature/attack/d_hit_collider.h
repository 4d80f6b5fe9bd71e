#pragma once

#include "game/combat/damage/hit_collider.h"
#include "game/creature/attack_type.h"

namespace game {

/// A melee trigger of the creature, which hits each target once for every time it is switched on.
class DHitCollider : public HitCollider {
public:
    static void Describe(Fields<DHitCollider>& f);

    void Enable() override;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }
    void Start() override { Disable(); }
    void OnTriggerEnter(Collider& other) override;
    /// Takes note of a new target.
    bool IsAlreadyAttacked(Object& target);

    DAttackType dAttackType = DAttackType::Other;
    std::vector<Ref<Object>> AttackedObjects;
};

/// The trigger of antlers, a vehicle or a tool. It hurts on touch, and again and again if its attack has an
/// interval.
class DHitColliderSpecial : public Behaviour {
public:
    static void Describe(Fields<DHitColliderSpecial>& f);

    bool IsHitting() const;

    DAttackType dAttackType = DAttackType::Other;
    bool IsActive = true;
    /// At the first hit of a contact.
    Event<> OnHit;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider&) override { hittingCollider = nullptr; }

    bool hasInterval = false;
    Ref<Collider> hittingCollider;
};

}  // namespace game
