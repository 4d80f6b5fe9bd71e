/*
 * Copies a fixed set of float parameters from one animator to the one on its own object. The set
 * depends on animType. Triggers and cross-fades are not part of that copying, so callers must pass
 * them on through the two methods below.
 */
#include "game/creature/helpers/animation_converter.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"

namespace game {
namespace {

constexpr const char* kNormalParameters[] = {"Horizontal", "Vertical", "_Jump", "Fall", "IsAttacking"};
constexpr const char* kHumanParameters[] = {"Horizontal", "Vertical", "Forward", "Turn", "IsAttacking"};

}  // namespace

REGISTER_TYPE(AnimationConverter);

void AnimationConverter::Describe(Fields<AnimationConverter>& f) {
    f.Required("from", &AnimationConverter::from);
    f.Field("animType", &AnimationConverter::animType);
}

void AnimationConverter::Start() {
    to = GetComponent<Animator>();
}

void AnimationConverter::UpdateMe() {
    for (const char* name : animType == AnimType::Normal ? kNormalParameters : kHumanParameters) {
        // Each name listed must be a float parameter in both animators.
        to->SetFloat(name, from->GetFloat(name));
    }
}

void AnimationConverter::SetTrigger(const std::string& name) {
    // Calls may come before Start has found the animator; they are dropped.
    if (to) to->SetTrigger(name);
}

void AnimationConverter::CrossFadeInFixedTime(const std::string& name, float duration, int layer) {
    if (to) to->CrossFadeInFixedTime(name, duration, layer);
}

}  // namespace game
