#pragma once

#include "game/city/era_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class Animator;
}

namespace game {

/// Says when its scene is set. A scene without one is in the present, and nobody travels from it.
class EraManager : public SceneSingleton<EraManager> {
public:
    static void Describe(Fields<EraManager>& f);

    static EraType CurrentEra();
    static void SetCurrentEra(EraType era);
    /// From the start of a time travel until the scene changes.
    static bool IsTravering();
    static void SetIsTravering(bool isTravering);

    /// From the present to the future, or back.
    void GoTo();
    void GoToBossDeer();

private:
    static void OpenWormhole(Object& effect);
    /// Leaves the equipment behind, stops the game, and changes scene once the wormhole has played.
    void GoTo(const std::string& sceneName);
    Routine LoadAsyncScene(std::string sceneName);

    Ref<Animator> animator;  // something in the scene that runs on real time, and must stop too
    Ref<Object> wormhole, wormhole2;
    EraType _CurrentEra = EraType::Normal;
    bool _IsTravering = false;
};

}  // namespace game
