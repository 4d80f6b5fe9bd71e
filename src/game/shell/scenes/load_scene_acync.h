#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class Animator;
class UISlider;
}  // namespace engine

namespace game {

/// Runs the loading scene: takes the hand-over, makes the boot container if the run has none yet, and
/// loads the target while the deer in the picture stretches its neck.
class LoadSceneAcync : public SceneSingleton<LoadSceneAcync> {
public:
    static void Describe(Fields<LoadSceneAcync>& f);
    static bool IsLoading() { return static_cast<bool>(Instance()); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Initialize();
    Routine LoadAsyncScene();

    Ref<UISlider> loadSlider;
    Ref<Animator> animator;
    Ref<Object> Warning;
    std::string sceneName;
    float sliderValue = 0;  // swings between 0 and 1, whatever the load's progress
    bool silderReverce = false;
};

}  // namespace game
