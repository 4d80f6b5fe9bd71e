#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A camera on a turning, tilting arm. Its own object glides after the target and turns; the camera's
/// parent, the pivot, tilts.
class OrbitRig : public UpdateFromEx {
public:
    static void Describe(Fields<OrbitRig>& f);

    Ref<Object> Target() const { return m_Target; }
    Ref<Object> Cam() const { return cam; }
    Ref<Object> Pivot() const { return pivot; }
    void SetTarget(Ref<Object> target) { m_Target = target; }
    /// Jumps to the target and turns to look the way `view` does, after something else held the camera.
    void CatchUp(const Object& view);

protected:
    void Awake() override;
    /// Sets the pivot's own yaw, which turning adds to.
    void AimPivot(float yaw);
    /// Degrees to the right and upward.
    void Turn(Vec2 degrees);

private:
    enum FollowPass : int { OnPhysicsStep, AfterFrame, EachFrame };

    /// Once a frame while the game runs.
    virtual void ReadStick() = 0;
    virtual void OnFollowed() {}

    void UpdateMe() override;
    void FixedUpdateMe() override { FollowOn(OnPhysicsStep); }
    void LateUpdateMe() override { FollowOn(AfterFrame); }
    void FollowOn(FollowPass pass);

    Ref<Object> m_Target;
    int updateType = OnPhysicsStep;
    float m_MoveSpeed = 10;
    float m_TurnSmoothing = 10;
    float m_TiltMax = 75;  // degrees looking down
    float m_TiltMin = 45;  // degrees looking up

    Ref<Object> cam;
    Ref<Object> pivot;
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    Vec3 m_PivotEulers;
};

}  // namespace game
