/*
 * Builds the object that carries the save and binds its untyped calls for scripts; storage itself
 * is left to saveImpl.
 */
#include "game/shell/save/save_data_manager.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(SaveDataManager);

void SaveDataManager::Describe(Fields<SaveDataManager>& f) {
    f.Action("Load", &SaveDataManager::LoadValue);
    f.Action("Save", &SaveDataManager::SaveValue);
    f.Action("KeyExists", &SaveDataManager::KeyExists);
}

void SaveDataManager::CreateSaveDataManager() {
    Object& holder = Object::Create("SaveDataManager");
    holder.AddComponent<SaveDataManager>();
    KeepAcrossScenes(holder);
}

void SaveDataManager::Initialize() {
    // saveImpl is filled at construction, so this only replaces one that is null.
    if (!saveImpl) saveImpl = std::make_unique<SaveImplPC>();
    saveImpl->Initialize();
}

}  // namespace game
