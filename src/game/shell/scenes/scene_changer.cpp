/*
 * Changes scenes in two steps: `Load` tidies the running scene, leaves the target's name in the
 * key-value store and adds the loading scene, which then picks the name up and loads the target. A
 * handle kept in a service, together with the loading scene's own instance, keeps two changes from
 * overlapping.
 */
#include "game/shell/scenes/scene_changer.h"

#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/key_value_store.h"
#include "game/city/vehicles/driving/skidmarks_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/load_scene_acync.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/scheduling/update_manager.h"
#include "game/shell/settings/settings_gui_manager.h"

namespace game {
namespace {

constexpr const char* kLoadCanvas = "Prefabs/Load Canvas";

/// Covers the frame between a change's start and the loading scene's arrival.
struct SceneChange {
    // Kept outside the component because `Load` is static. A default handle has to count as done,
    // or the first change would be refused.
    SceneLoad loadingScene;
};

void TidyRunningScene() {
    // Comes first, so that the behaviours listed for the outgoing scene get no more calls from the
    // scheduler while the loading scene arrives.
    if (const auto scheduler = UpdateManager::Instance()) scheduler->ClearList();
    Instantiate(Prefab::Load(kLoadCanvas));
    FreeCursor();
    Input::Vibrate(0, 0);
    BGMManager::StopBGM();
    SoundManager::SceneLoadStart();
    if (const auto skidmarks = FindObjectOfType<SkidmarksManager>()) skidmarks->Setup();
    // A change can begin from a paused game; without this the time scale would still be 0 in the
    // loading scene, whose slider moves by the frame's time.
    TimeScaleManager::ToOne();
    if (SettingsGUIManager::IsOpen()) SettingsGUIManager::Instance()->DoSettings(false);
    if (SteamAchievements::IsOpen()) SteamAchievements::Instance()->DoAchievements(false);
}

}  // namespace

class SceneMaster : public Behaviour {};
class JumpScene : public Behaviour {};

/// A phone's applications are closed by the system, so the button does nothing in this edition.
class GameQuit : public Behaviour {
public:
    static void Describe(Fields<GameQuit>& f) { f.Action("Quit", &GameQuit::Quit); }
    void Quit() {}
};

REGISTER_TYPE(SceneChanger);
REGISTER_TYPE(SceneMaster);
REGISTER_TYPE(JumpScene);
REGISTER_TYPE(GameQuit);

void SceneChanger::Describe(Fields<SceneChanger>& f) {
    f.Action("Load_ForEvent", &SceneChanger::Load);
    f.Action("Reload_ForEvent", &SceneChanger::Reload);
}

void SceneChanger::Load(const std::string& sceneName) {
    SceneLoad& loadingScene = Service<SceneChange>().loadingScene;
    // The handle covers the time until the loading scene has arrived, and the instance covers the
    // time from then until that scene is gone.
    if (!loadingScene.IsDone() || LoadSceneAcync::IsLoading()) return;
    TidyRunningScene();
    // Must be stored before the load starts, since the loading scene reads it once on starting and
    // would otherwise go to the title.
    Service<KeyValueStore>().SetString(SaveKeyUtility::LoadScene, sceneName);
    loadingScene = Scenes::Load(SceneName::LoadScene, LoadMode::Additive);
}

void SceneChanger::Reload() {
    // Goes through the same check, so a reload during a change is dropped as well.
    Load(Scenes::ActiveName());
}

}  // namespace game
