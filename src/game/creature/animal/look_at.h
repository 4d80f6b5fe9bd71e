#pragma once

#include "game/creature/animal/animator_behaviour_listener.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Turns a body's head and spine toward a target, or the way the camera faces, on top of their animation.
class LookAt : public UpdateFromEx, public AnimatorBehaviourListener {
public:
    struct BoneRotation {
        static void Describe(Fields<BoneRotation>& f);

        Ref<Object> bone;
        float weight = 1;
        Vec3 offset;  // Euler angles
        Quat initialRotation = kNoRotation;
        Quat aimedRotation = kNoRotation;  // what the last frame left it at
    };

    static void Describe(Fields<LookAt>& f);

    void UpdateMe() override;
    void LateUpdateMe() override;
    /// For the animator's states, which may need the head for themselves.
    void EnableLookAt(bool value) { AnimationActive = value; }
    void NoTarget() { Target = nullptr; }
    void OnAnimatorBehaviourMessage(const std::string& message, const Value& value) override;

    bool active = true;
    bool UseCamera = false;
    Ref<Object> Target;

protected:
    void Awake() override;

private:
    void UpdateDirection();

    float LimitAngle = 80;  // degrees from the body's forward, past which it looks ahead again
    float Smoothness = 5;
    Vec3 UpVector = kUp;
    std::vector<BoneRotation> Bones;

    Ref<Object> cam;
    bool AnimationActive = true;
    Vec3 direction = kForward;
    float currentSmoothness = 0;
};

}  // namespace game
