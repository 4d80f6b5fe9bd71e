#pragma once

#include <map>

#include "game/combat/equip_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Decides what a broken object or an opened chest leaves behind.
class ItemDropManager : public SceneSingleton<ItemDropManager> {
public:
    static void Describe(Fields<ItemDropManager>& f);

    /// A chest, two times in three.
    void DropItem_Random(Vec3 point) const;
    void DropTreasure(Vec3 point) const;
    /// What a chest holds.
    void DropNewWeapon(Vec3 point);
    void Drop(DEquipType type, Vec3 point) const;
    void DropKatana(Vec3 point) const;
    void DropLightSaber(Vec3 point) const;
    /// Whether every advanced weapon has been given.
    static bool IsUnlockedAll();

    /// The next chest holds an advanced weapon.
    bool isEquipPro = false;
    /// What the creature came with, and the advanced weapons given since.
    std::vector<DEquipType> UnlockedItemIndex;

private:
    void Start() override;
    DEquipType TakeAdvancedWeapon();
    bool IsGiven(DEquipType type) const;

    Prefab treasure;
    std::vector<DEquipType> DropEquipList;
    std::vector<DEquipType> DropEquipProList;
    Prefab prefab_katana;
    Prefab prefab_lightSaber;
    std::map<DEquipType, Prefab> pickups;
};

}  // namespace game
