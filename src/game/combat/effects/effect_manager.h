#pragma once

#include "game/combat/effect_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Plays the effect table's hits and explosions: particles that last ten seconds at most, and a sound.
class EffectManager : public SceneSingleton<EffectManager> {
public:
    static void Describe(Fields<EffectManager>& f);

    static void EffectPlay(EffectType effectType, Vec3 point, Quat rotation = kNoRotation);
    static void EffectPlay(EffectType effectType, Vec3 point, bool isPrefabRotation);

private:
    int maxEfxCount = 20;  // of its own children; the effects are not among them
};

}  // namespace game
