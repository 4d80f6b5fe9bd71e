#pragma once

#include "game/combat/equipment/d_equip_gun.h"
#include "game/combat/projectiles/shells.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class SushiBomb;

/// Throws sushi, which sticks where it lands and explodes on command, the oldest first.
class DEquip_Sushi : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_Sushi>& f);

    void OnEquip() override;
    void OnUnequip() override;
    void UpdateMe() override;
    void AddSushi(SushiBomb& bomb) { SushiBombsList.emplace_back(bomb); }
    void RemoveSushi(SushiBomb& bomb) { std::erase(SushiBombsList, Ref<SushiBomb>(bomb)); }
    void ExplodeOldest();

private:
    void OnDisable() override;
    void ShowButton(bool shown);

    Ref<Object> sushiBody;
    std::vector<Ref<SushiBomb>> SushiBombsList;
    LayerMask layerMask;
    bool isExplodeActive = false;
};

class SushiBomb : public ThrownShot {
public:
    void Initialize(const ProjectileData& data) override;
    void UpdateMe() override;
    void Explode();

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;

    Ref<DEquip_Sushi> sushi;
    Ref<Object> target;  // a marker on what it is stuck to
    Ref<MeshRenderer> meshFilter;
};

}  // namespace game
