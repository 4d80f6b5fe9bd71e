/*
 * Lets the player throw bombs that stick where they hit and set them off one press at a time. The
 * equipment holds its live bombs in a list, oldest at the front. A bomb enters itself when it is
 * initialized and takes itself out when it explodes or is disabled, so the list needs no other
 * upkeep.
 */
#include "game/combat/equipment/sushi.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

REGISTER_TYPE(DEquip_Sushi);

void DEquip_Sushi::Describe(Fields<DEquip_Sushi>& f) {
    f.Required("sushiBody", &DEquip_Sushi::sushiBody);
    f.Field("layerMask", &DEquip_Sushi::layerMask);
    f.Action("ExplodeOldest", &DEquip_Sushi::ExplodeOldest);
}

void DEquip_Sushi::OnEquip() {
    sushiBody->SetActive(true);
    ShowButton(true);
    DEquip_Gun::OnEquip();
}

void DEquip_Sushi::OnUnequip() {
    sushiBody->SetActive(false);
    ShowButton(false);
    DEquip_Gun::OnUnequip();
}

void DEquip_Sushi::OnDisable() {
    DEquip_Gun::OnDisable();
    ShowButton(false);
}

void DEquip_Sushi::ShowButton(bool shown) {
    isExplodeActive = shown;
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->SushiExplodeButton->SetActive(shown);
}

void DEquip_Sushi::UpdateMe() {
    // Runs on each update, so leaving the Normal state also clears isExplodeActive and with it
    // blocks ExplodeOldest.
    ShowButton(BrambokManager::StateEquals(DSTATE::Normal));
    // In a menu the same key moves the selection.
    if (Time::Scale() > 0 && InputUtility::GetButtonDown("Explode")) ExplodeOldest();
}

void DEquip_Sushi::ExplodeOldest() {
    // Explode takes the bomb out of the list, so the next press finds the next oldest at the
    // front.
    if (isExplodeActive && !SushiBombsList.empty()) SushiBombsList.front()->Explode();
}

REGISTER_TYPE(SushiBomb);

void SushiBomb::Initialize(const ProjectileData& data) {
    meshFilter = GetComponentInChildren<MeshRenderer>();
    meshFilter->SetMesh(Random().Pick(DataAssetManager::EffectData().SushiMeshes));
    sushi = DEquipChecker::Current().Piece(DEquipType::DLC_Sushi).GetComponent<DEquip_Sushi>();
    // Removing before adding keeps a single entry for a bomb that is initialized twice, and puts
    // it at the back as the newest.
    sushi->RemoveSushi(*this);
    sushi->AddSushi(*this);
    // Sticking switches the collider off, and without it a bomb used again could not hit anything.
    GetComponentInChildren<Collider>()->SetEnabled(true);
    ThrownShot::Initialize(data);
}

// Once it is stuck its collider would shove whatever carries it.
void SushiBomb::OnCollisionEnter(const Collision& collision) {
    if (target || IsDoomed()) return;
    target = Object::Create("Sushi Position", collision.Other());
    target->SetPose(Owner().Position(), Owner().Rotation());
    // Kinematic, so that physics does not pull against the pose that UpdateMe copies from the
    // marker.
    rigidbody->SetKinematic(true);
    collision.ownCollider->SetEnabled(false);
}

void SushiBomb::UpdateMe() {
    if (target) Owner().SetPose(target->Position(), target->Rotation());
}

void SushiBomb::Explode() {
    sushi->RemoveSushi(*this);
    Blast(DAttackType::DLC_Sushi);
}

void SushiBomb::OnDisable() {
    ThrownShot::OnDisable();
    // Emptying target matters as well as destroying the marker: OnCollisionEnter ignores hits
    // while it is set.
    engine::Destroy(std::exchange(target, nullptr));
    // After Explode the bomb is already off the list, and removing it again changes nothing.
    if (sushi) sushi->RemoveSushi(*this);
}

/// Marks the mesh that a bomb picks at random.
class SushiMeshRandomizer : public Behaviour {
public:
    static void Describe(Fields<SushiMeshRandomizer>& f) {
        f.Field("meshFilter", &SushiMeshRandomizer::meshFilter);
    }

private:
    Ref<MeshRenderer> meshFilter;
};

REGISTER_TYPE(SushiMeshRandomizer);

}  // namespace game
