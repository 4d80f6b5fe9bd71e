#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The orbit rig. Its own object glides after the target and turns; the pivot below it tilts.
class DFreeLookCamera : public UpdateFromEx {
public:
    static void Describe(Fields<DFreeLookCamera>& f);

    Ref<Object> Target() const { return m_Target; }
    Ref<Object> Cam() const { return cam; }
    Ref<Object> Pivot() const { return pivot; }
    void SetTarget(Ref<Object> target) { m_Target = target; }

private:
    enum FollowPass : int { OnPhysicsStep, AfterFrame, EachFrame };

    void Awake() override;
    void UpdateMe() override;
    void FixedUpdateMe() override { FollowOn(OnPhysicsStep); }
    void LateUpdateMe() override { FollowOn(AfterFrame); }
    void Turn();
    void FollowOn(FollowPass pass);

    Ref<Object> m_Target;
    Ref<Object> m_pos;  // the far end of the line that is tested for walls
    LayerMask blockingLayers;
    int updateType = OnPhysicsStep;
    float m_MoveSpeed = 10;
    float m_TurnSmoothing = 10;
    float m_TiltMax = 75;  // degrees looking down
    float m_TiltMin = 45;  // degrees looking up
    float m_TurnTimeScale = 50;

    // From the settings.
    float m_TurnSpeed = 0;
    bool invertX = false;
    bool invertY = false;

    Ref<Object> cam;
    Ref<Object> pivot;
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    Vec3 m_PivotEulers;
    Quat m_PivotTargetRot = kNoRotation;
    Quat m_TransformTargetRot = kNoRotation;
    bool IsEnable = false;
};

}  // namespace game
