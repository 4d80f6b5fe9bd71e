/*
 * Remembers the zone the creature stands in, shows its button, and runs its action when asked. A
 * trip to a mini-game goes through the save: `EnterMiniGame` stores the zone before the scene
 * changes, and `Start` reads it on the way back, clears it and puts the creature at that zone's
 * spawn point. The static methods look the manager up for each call and treat a scene without one
 * as having no zone.
 */
#include "game/city/zones/zone_manager.h"

#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/city/zones/key_manager.h"
#include "game/combat/enemies/spawning/enemy_editor_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/skins/d_bread.h"
#include "game/creature/skins/d_mesh.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/scene_changer.h"

namespace game {
namespace {

bool CanEditEnemies() {
    return SaveKeyUtility::IsReachedLV_B(EraManager::CurrentEra());
}

// Returns false when there is no editor in the scene or the current era has not been played far
// enough, so that the press is left unused.
bool OpenEnemyEditor() {
    const Ref<EnemyEditorManager> editor = EnemyEditorManager::Instance();
    if (!editor || !CanEditEnemies()) return false;
    editor->PanelOpen();
    return true;
}

void PutOn(SkinType skin) {
    BrambokManager::Instance()->DMeshScript->SkinChange_ByType(skin);
}

// Does nothing in a scene without a `KeyManager`, though the press still counts as used.
void OpenKeyPanel(ZoneType zone) {
    if (const Ref<KeyManager> keys = KeyManager::Instance()) keys->PanelOpen(zone);
}

}  // namespace

/// Marks a zone's hint in the UI.
class ZoneUIAnimation : public Behaviour {};

REGISTER_TYPE(Zones);
REGISTER_TYPE(ZoneManager);
REGISTER_TYPE(ZoneUIAnimation);

void Zones::ZoneInfo::Describe(Fields<ZoneInfo>& f) {
    f.Required("SpawnTransform", &ZoneInfo::SpawnTransform);
    f.Field("SceneName", &ZoneInfo::SceneName);
}

void Zones::Describe(Fields<Zones>& f) {
    f.Field("ZoneInfos", &Zones::ZoneInfos);
    f.Field("CanUse_EnemyEditor", &Zones::CanUse_EnemyEditor);
}

void ZoneManager::Describe(Fields<ZoneManager>& f) {
    f.Watch("currentZoneType", &ZoneManager::currentZoneType);
}

ZoneType ZoneManager::CurrentZoneType() {
    const auto self = Instance();
    return self ? self->currentZoneType : ZoneType::Other;
}

void ZoneManager::SetCurrentZoneType(ZoneType zone) {
    const auto self = Instance();
    // `std::exchange` stores the new zone and gives back the old one, so setting the same zone
    // twice stops here and does not touch the UI again.
    if (!self || std::exchange(self->currentZoneType, zone) == zone) return;
    if (const auto ui = UIManager::Instance()) ui->ZoneButtonActive(zone != ZoneType::Other, zone);
}

void ZoneManager::Awake() {
    SceneSingleton::Awake();
    // Fetched here because `Start` already needs the table, which must sit on the same object.
    zones = GetComponent<Zones>();
}

void ZoneManager::Start() {
    SaveDataManager& store = *SaveDataManager::Instance();
    const ZoneType entrance = store.Load(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    // Cleared as soon as it is read, so that the next start of a scene does not put the creature
    // at this entrance again.
    store.Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    DeerPositionSet(entrance);
    if (zones->CanUse_EnemyEditor && CanEditEnemies()) zones->CanUse_EnemyEditor->SetActive(true);
}

void ZoneManager::DeerPositionSet(ZoneType zone) const {
    const auto entry = zones->ZoneInfos.find(zone);
    // `Other` is looked up like the rest. Without an entry the creature stays where the scene
    // placed it.
    if (entry == zones->ZoneInfos.end()) return Log("そんなzoneはない");
    BrambokManager::Instance()->Owner().SetPosition(entry->second.SpawnTransform->Position());
}

bool ZoneManager::LoadZoneScnene() {
    const ZoneType zone = CurrentZoneType();
    switch (zone) {
        case ZoneType::Other:
        case ZoneType::BossDog: return false;
        case ZoneType::EnemyEditor: return OpenEnemyEditor();
        // Passes on the answer of `BreadChangeStart`, as the editor case does with its own, while
        // the cases that break out count as used.
        case ZoneType::Bread: return BrambokManager::Instance()->DBreadScript->BreadChangeStart();
        case ZoneType::Othello:
        // `Instance()` needs no check here: without a manager `CurrentZoneType` gives `Other`,
        // which has returned above.
        case ZoneType::AnimalPuzzle: Instance()->EnterMiniGame(zone); break;
        case ZoneType::TimeTravel: EraManager::Instance()->GoTo(); break;
        case ZoneType::BossDeer: EraManager::Instance()->GoToBossDeer(); break;
        case ZoneType::DLC_Skin_Tiger: PutOn(SkinType::Tiger); break;
        case ZoneType::DLC_Skin_Bear: PutOn(SkinType::Bear); break;
        case ZoneType::DLC_Skin_You: PutOn(SkinType::You); break;
        case ZoneType::DLC_Skin_Giraffe: PutOn(SkinType::Giraffe); break;
        case ZoneType::ShowingFlight:
        case ZoneType::ShowingBoots:
        case ZoneType::ShowingLA:
        case ZoneType::ShowingFish: OpenKeyPanel(zone); break;
    }
    return true;
}

void ZoneManager::EnterMiniGame(ZoneType zone) const {
    // `at` throws for a zone missing from the table, so each mini-game zone needs an entry with a
    // scene name.
    const std::string& scene = zones->ZoneInfos.at(zone).SceneName;
    // Saved before the load, because the zone has to be in the store when `Start` looks for it on
    // the return.
    SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, zone);
    SceneChanger::Load(scene);
}

}  // namespace game
