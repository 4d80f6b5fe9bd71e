#include "game/shell/scenes/load_scene_acync.h"

#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/scenes/scene_name.h"

namespace game {
namespace {

std::string TakeHandOver() {
    KeyValueStore& store = Service<KeyValueStore>();
    std::string target = store.GetString(SaveKeyUtility::LoadScene, SceneName::Title);
    store.SetString(SaveKeyUtility::LoadScene, "");
    if (target.empty()) return SceneName::Title;
    if (Scenes::Exists(target)) return target;
    LogError("there is no scene \"{}\" to load", target);
    return SceneName::Title;
}

}  // namespace

REGISTER_TYPE(LoadSceneAcync);

void LoadSceneAcync::Describe(Fields<LoadSceneAcync>& f) {
    f.Watch("sceneName", &LoadSceneAcync::sceneName);
}

void LoadSceneAcync::Start() {
    Initialize();
}

void LoadSceneAcync::Initialize() {
    sceneName = TakeHandOver();
    StartRoutine(LoadAsyncScene());
}

Routine LoadSceneAcync::LoadAsyncScene() {
    Log("sceneName : {}", sceneName);
    if (!SpawnManagerContainer::IsCreated()) {
        co_await NextFrame();  // so that the picture is up before the tables are read
        SpawnManagerContainer::LoadManagerContainer();
    }
    Scenes::LoadAsync(sceneName);
}

}  // namespace game
