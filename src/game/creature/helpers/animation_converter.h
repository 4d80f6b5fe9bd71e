#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Animator;
}

namespace game {

NAMED_ENUM(AnimType, Normal, Human);

/// Makes a skin with an animator of its own move as the creature's body does.
class AnimationConverter : public UpdateFromEx {
public:
    static void Describe(Fields<AnimationConverter>& f);

    void SetTrigger(const std::string& name);
    void CrossFadeInFixedTime(const std::string& name, float duration, int layer);
    void UpdateMe() override;

private:
    void Start() override;

    Ref<Animator> from, to;
    AnimType animType = AnimType::Normal;
};

}  // namespace game
