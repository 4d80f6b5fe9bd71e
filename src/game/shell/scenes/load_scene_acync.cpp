/*
 * Takes the target's name out of the key-value store, makes the boot container if the run has
 * none, and then asks for the target asynchronously. Meanwhile each frame moves one value back and
 * forth, and that value sets both the slider and the neck's pose.
 */
#include "game/shell/scenes/load_scene_acync.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/framework/tw_core_utils.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/scenes/scene_name.h"

namespace game {
namespace {

constexpr const char* kNeckState = "Deer Image Neck Long";
constexpr float kSwingPerSecond = 0.5f;

// The name is cleared as soon as it is read, so a hand-over serves one load. Entering again
// without a new one ends at the title, and so does a name that matches no scene.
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
    f.Required("loadSlider", &LoadSceneAcync::loadSlider);
    f.Required("animator", &LoadSceneAcync::animator);
    f.Required("Warning", &LoadSceneAcync::Warning);
    f.Watch("sceneName", &LoadSceneAcync::sceneName);
}

void LoadSceneAcync::Awake() {
    SceneSingleton::Awake();
    // With its own clock stopped, the animator moves only when `Update` plays the state at a given
    // point.
    animator->speed = 0;
    animator->Play(kNeckState, 0, 0);
}

void LoadSceneAcync::Start() {
    Initialize();
    if (!TWCoreUtils::GetGameConf().ShowContact) Warning->SetActive(false);
}

void LoadSceneAcync::Update() {
    // At 0.5 a second a full sweep takes two seconds, and a frame of 0.1 s moves the value by
    // 0.05. The clamp makes a sweep land exactly on 0 or 1, where the direction turns.
    sliderValue = Clamp01(sliderValue + (silderReverce ? -kSwingPerSecond : kSwingPerSecond) * Time::Delta());
    loadSlider->SetValue(sliderValue);
    animator->Play(kNeckState, 0, sliderValue);
    // Between the ends the direction is left as it was; 1 turns it downwards and 0 upwards.
    if (sliderValue >= 1 || sliderValue <= 0) silderReverce = sliderValue >= 1;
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
