/*
 * Creates the container prefab once a run, either from the start-up hook or from the loading
 * scene's routine. On waking, the container initializes the save and then writes the version into
 * it; in `Start` it stays across scenes or, as a duplicate, destroys itself. Quitting resets the
 * per-run part of the save.
 */
#include "game/shell/scenes/manager_container.h"

#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/scene_name.h"

namespace game {
namespace {

constexpr const char* kContainer = "Prefabs/ManagerContainer (DontDestroy)";

}  // namespace

REGISTER_TYPE(ManagerContainer);

void ManagerContainer::Awake() {
    SceneSingleton::Awake();
    CheckBug();
}

void ManagerContainer::CheckBug() {
    const Ref<SaveDataManager> store = SaveDataManager::Instance();
    store->Initialize();
    store->Save(SaveKeyUtility::VersionKey, SaveKeyUtility::Version);
}

void ManagerContainer::Start() {
    if (IsDuplicate()) {
        Destroy(*this);
        return Log("ManagerContainer 被った");
    }
    KeepAcrossScenes(Owner());
    Log("ManagerContainer Start");
}

void ManagerContainer::OnApplicationQuit() {
    SaveKeyUtility::ResetWhenQuit();
}

void SpawnManagerContainer::Init() {
    Time::SetScale(1);
    // The loading scene makes the container from its own routine, after its first frame.
    if (Scenes::ActiveName() == SceneName::LoadScene) return;
    Log("Not found 'Load Scene' : SpawnManagerContainer");
    LoadManagerContainer();
}

void SpawnManagerContainer::LoadManagerContainer() {
    // The flag is raised before the prefab is instantiated, so a call made while the container
    // wakes returns here too.
    if (std::exchange(Service<SpawnManagerContainer>().s_created, true)) return;
    Instantiate(Prefab::Load(kContainer));
}

}  // namespace game
