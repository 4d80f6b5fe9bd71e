/*
 * Stands between the abilities and the animator. State changes go to the body's animator and to
 * SkinAnimationManager with the same timing, so the skins can follow. The parameter setters share
 * one damped path, and HasFinishedAnimation tells whether a one-shot state has played out.
 */
#include "game/creature/human/animator_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/sidescenes/avatar/skin_animation_manager.h"

namespace game {

REGISTER_TYPE(AnimatorManager);

void AnimatorManager::Describe(Fields<AnimatorManager>& f) {
    f.Field("m_TransitionDuration", &AnimatorManager::m_TransitionDuration);
    // These names must match the parameters of the animator in use.
    f.Field("m_ForwardAnimatorParameter", &AnimatorManager::m_ForwardAnimatorParameter);
    f.Field("m_HorizontalAnimatorParameter", &AnimatorManager::m_HorizontalAnimatorParameter);
    f.Field("m_TurnAnimatorParameter", &AnimatorManager::m_TurnAnimatorParameter);
}

void AnimatorManager::Awake() {
    m_Animator = GetComponent<Animator>();
}

void AnimatorManager::SetAnimatorState(const std::string& state, std::optional<float> transition, int layer) {
    // Only a missing transition takes the default; an explicit 0 is kept and cuts straight over.
    const float seconds = transition.value_or(m_TransitionDuration);
    m_Animator->CrossFadeInFixedTime(state, seconds, layer);
    SkinAnimationManager::CrossFadeInFixedTime(state, seconds, layer);
}

bool AnimatorManager::HasFinishedAnimation(const std::string& state) const {
    constexpr float kAsGoodAsOver = 0.9f;
    // During a fade the current state is the one being left, which may be an earlier play of this one.
    if (m_Animator->IsInTransition()) return false;
    const StateInfo current = m_Animator->CurrentState();
    // A looping state never counts as finished. A clip of 2 seconds is over after 1.8, which
    // leaves its tail for the fade out.
    return current.IsName(state) && !current.loop && current.normalizedTime >= kAsGoodAsOver;
}

void AnimatorManager::SetFloatParameter(const std::string& name, float value, DampTime dampTime) {
    // Damping advances by the fixed step, so call this from fixed updates, as Locomotion does;
    // once per frame, it would settle at a speed that varies with the frame rate.
    m_Animator->SetFloat(name, value, dampTime.value_or(m_TransitionDuration), Time::FixedStep());
}

void AnimatorManager::SetForwardParameter(float value, DampTime dampTime) {
    SetFloatParameter(m_ForwardAnimatorParameter, value, dampTime);
}

void AnimatorManager::SetHorizontalParameter(float value, DampTime dampTime) {
    SetFloatParameter(m_HorizontalAnimatorParameter, value, dampTime);
}

void AnimatorManager::SetTurnParameter(float turn, DampTime dampTime) {
    SetFloatParameter(m_TurnAnimatorParameter, turn, dampTime);
}

}  // namespace game
