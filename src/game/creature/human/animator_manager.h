#pragma once

#include "game/game.h"

namespace engine {
class Animator;
}

namespace game {

/// The abilities' way to the upright body's animator. State changes reach the skins' animators too.
class AnimatorManager : public Behaviour {
public:
    static void Describe(Fields<AnimatorManager>& f);

    void SetAnimatorState(const std::string& state, std::optional<float> transition = {}, int layer = 0);
    /// A state that does not loop has played nine tenths.
    bool HasFinishedAnimation(const std::string& state) const;

    // Damped by one physics step a call.
    using DampTime = std::optional<float>;
    void SetFloatParameter(const std::string& name, float value, DampTime dampTime = {});
    void SetForwardParameter(float value, DampTime dampTime = {});
    void SetHorizontalParameter(float value, DampTime dampTime = {});
    void SetTurnParameter(float turn, DampTime dampTime = {});

private:
    void Awake() override;

    float m_TransitionDuration = 0.1f;
    std::string m_ForwardAnimatorParameter = "Forward";
    std::string m_HorizontalAnimatorParameter = "Horizontal";
    std::string m_TurnAnimatorParameter = "Turn";
    Ref<Animator> m_Animator;
};

}  // namespace game
