#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// The boot container: the root of the managers that last for the whole run.
class ManagerContainer : public SceneSingleton<ManagerContainer> {
private:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    static void CheckBug();
};

/// Makes the boot container, once a run.
class SpawnManagerContainer {
public:
    /// The start-up hook. A run that does not begin in the loading scene gets its container here.
    static void Init();
    static void LoadManagerContainer();
    static bool IsCreated() { return Service<SpawnManagerContainer>().s_created; }

private:
    bool s_created = false;
};

}  // namespace game
