#pragma once

#include "engine/animation/animator.h"
#include "game/creature/helpers/animation_converter.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Passes the upright body's animation commands on to the skins that it may wear.
class SkinAnimationManager : public SceneSingleton<SkinAnimationManager> {
public:
    static void Describe(Fields<SkinAnimationManager>& f);

    // Without a manager these do nothing.
    static void SetTriger_Human(const std::string& name);
    /// Only the skins: the caller fades its own animator.
    static void CrossFadeInFixedTime(const std::string& state, float duration, int layer);

private:
    Ref<Animator> deer_human;
    std::vector<Ref<AnimationConverter>> HumanAnims;
};

}  // namespace game
