#pragma once

#include "game/city/era_type.h"
#include "game/shell/singletons/scene_singleton.h"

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

private:
    EraType _CurrentEra = EraType::Normal;
    bool _IsTravering = false;
};

}  // namespace game
