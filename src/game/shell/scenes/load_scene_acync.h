#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Runs the loading scene: takes the hand-over, makes the boot container if the run has none yet, and
/// loads the target while the deer in the picture stretches its neck.
class LoadSceneAcync : public SceneSingleton<LoadSceneAcync> {
public:
    static void Describe(Fields<LoadSceneAcync>& f);
    static bool IsLoading() { return static_cast<bool>(Instance()); }

private:
    void Start() override;

    void Initialize();
    Routine LoadAsyncScene();

    std::string sceneName;
};

}  // namespace game
