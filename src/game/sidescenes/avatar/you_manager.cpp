/*
 * Keeps the player's avatar and its gender in memory, filled from the save on Awake or on request.
 * Saving writes both to the save and then updates the copy in memory, so no reload is needed.
 */
#include "game/sidescenes/avatar/you_manager.h"

#include "engine/content/describe.h"
#include "game/shell/save/save_data_manager.h"
#include "game/sidescenes/avatar/character_custom_controller.h"

namespace game {

REGISTER_TYPE(YouManager);

void YouManager::Awake() {
    SceneSingleton::Awake();
    Load();
}

void YouManager::Load() {
    const auto save = SaveDataManager::Instance();
    // No save manager or no stored avatar leaves an empty optional, which differs from a default
    // setup.
    if (!save || !save->KeyExists(SaveKeyUtility::CharacterCustom)) {
        Log("Youのデータがない！");
        return SetYou(std::nullopt, false);
    }
    SetYou(save->Load(SaveKeyUtility::CharacterCustom, CharacterCustomizationSetup()),
           save->Load(SaveKeyUtility::CharacterCustom_IsFemale, false));
}

void YouManager::SetYou(std::optional<CharacterCustomizationSetup> setup, bool isFemale) {
    YouSetup = std::move(setup);
    IsFemale = isFemale;
}

void YouManager::SaveYou(const CharacterCustomController& ccc) {
    // The gender has a key of its own, and Load reads the two together.
    SaveDataManager::Instance()->Save(SaveKeyUtility::CharacterCustom_IsFemale, ccc.IsFemale);
    ccc.SaveToFile();
    if (const auto manager = Instance()) manager->SetYou(ccc.CurrentCharacter().GetSetup(), ccc.IsFemale);
}

void YouManager::DeleteData() {
    if (const auto manager = Instance()) manager->SetYou(std::nullopt, false);
}

void YouManager::ReloadData() {
    if (const auto manager = Instance()) manager->Load();
}

}  // namespace game
