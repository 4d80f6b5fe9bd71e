#pragma once

#include <map>

#include "game/combat/equipment/d_equipment.h"
#include "game/creature/creature_types.h"

namespace engine {
class Animator;
}

namespace game {

class DEquip_Boots;
class LookAt;

/// What the creature wears: it picks pieces up through the trigger beside it, uses them all at once, drops
/// them last first, and keeps them on whichever body is in use.
class DEquipChecker : public UpdateFromExSerialized {
public:
    struct DEquipInfo {
        static void Describe(Fields<DEquipInfo>& f);

        Ref<DEquipment> Equipment;
        engine::Prefab Prefab;  // the pickup that it becomes when dropped
    };

    static void Describe(Fields<DEquipChecker>& f);
    /// The creature's.
    static DEquipChecker& Current();
    static bool IsSavedEquipedItemIndex();

    /// Says whether it picked something up.
    bool GetButtonDown_Mount();
    void GetButton_Mount();
    void GetButtonUp_Mount() { SetPressedTime(0); }
    /// Says whether a gun is worn, which takes the place of the creature's own attack.
    bool GetButtonDown_Attack();
    void GetButtonUp_Attack();

    bool CanEquip() const;
    bool CanUnquip() const;
    bool Equip();
    bool Unequip();
    bool IsEquiped() const { return !CurrentEquipTypes.empty(); }
    bool IsEquipedGun() const;
    /// Of the pickup in reach; `Other` when there is none.
    DEquipType CurrentEquipType() const;
    DEquipment& Piece(DEquipType type) const { return *DEquipments.at(type).Equipment; }

    void ChangeEquipPosition_ByState(DSTATE state);
    void EquipParentSetup();
    void AntlersCheck();
    // These kick the mounts on the head and the back.
    void Fire();
    void Fire_Spine();
    void SaveEquip() const;

    void UpdateMe() override;

    /// In the order they were put on, and none twice.
    std::vector<DEquipType> CurrentEquipTypes;

private:
    using Bones = std::map<SkinType, Ref<Object>>;

    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::DEquipChecker); }
    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Restore();
    void ConsumePickup(int sound);
    static void GunTimelineCheck(DEquipType type);
    void SetPressedTime(float seconds);
    void ShowPrompts();

    Ref<Object> EquipParent, EquipParent_Spine, GrabParent_RightHand;
    Bones EquipTransform_Head_Normal, EquipTransform_Head_Human;
    Bones EquipTransform_Spine_Normal, EquipTransform_Spine_Human;
    Bones GrabTransform_RightHand;
    Ref<Object> EquipTransform_Head_Ride, EquipTransform_Spine_Ride;
    std::vector<Ref<Object>> AntlersParent;  // one for each body
    std::map<DEquipType, DEquipInfo> DEquipments;
    Ref<LookAt> lookAt, lookAt_Tiger, lookAt_Bear;
    Ref<Animator> gunAnimator, gunAnimator_Spine;
    Ref<DEquip_Boots> boots;
    float unequipTime = 1;  // seconds for which Mount is held to drop a piece

    Ref<DEquipChanger> currentDEquipChanger;
    bool isLooking = false;
    bool isAttacking = false;
    float pressedTime = 0;
    bool offersEquip = false;
};

}  // namespace game
