#pragma once

#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class Animator;
class Puppet;
class Rigidbody;
class SpringJoint;
}  // namespace engine

namespace game {

class Animal;
class FenmarkInput;
class RayController;
class StepsManager;

/// The signature move and the ragdoll, on the four-legged body. The creature goes limp, whips back and
/// forth, and its head flies off to the aimed point, where the antlers stick and a spring hauls the body
/// after them, ever harder.
class HeadController : public UpdateFromEx {
public:
    static void Describe(Fields<HeadController>& f);

    void GetButtonDown_Neck();
    void GetButtonUp_Neck();
    void GetButtonDown_Jump();

    void AntlersStuck(Vec3 stuckPosi, Object& target, bool normalLong = false);
    /// The creature stays limp.
    void AntlersLeave();
    bool IsStuck() const { return isStuck; }
    /// The head is stuck, or on its way to be.
    bool IsThrown() const { return static_cast<bool>(currentStuckPosiObj); }
    static bool CanHeadLong();

    // The only ways into and out of the ragdoll.
    void ActivateRagDoll(bool isDead);
    void DisactivateRagDoll();
    void GetUpFinished();

    // Whether the animal controller and the animator have the body.
    void ActivateBrambokMode() { SetBrambokMode(true); }
    void DisactivateBrambokMode();

    /// The puppet goes to the animated body.
    void ModifyPuppetPelvisPosition();
    void ModifyPuppetPelvisPosition_WithPuppetCheck();
    /// The animated body goes to the puppet.
    void ModifyCharacterPosition();
    /// Turns away from the camera.
    void LookForward();
    void TimeScaleChange(bool isZero);
    static Rigidbody& PevilsRig();

    void UpdateMe() override;
    void FixedUpdateMe() override;

    Ref<Object> target_long;  // an aim target near the head

private:
    void Awake() override;

    void FindParts();
    void SetBrambokMode(bool on);
    void SetSelfControl(bool on);

    // head_controller_neck.cpp
    void headMove_Long(Vec3 point);
    Routine Travel(Ref<Object> marker, float time);
    void headLongFin();
    void headMove_Return();
    void UpdateSpring();
    void FollowMarker();

    Ref<Object> headTransform, neckTransform, pelvisTransform;
    Ref<SpringJoint> spring;
    float springPower = 1000;
    float neckSpeed = 0.01f;                               // seconds a metre
    float animSpeed_back = 0.2f, animSpeed_front = 0.05f;  // seconds
    Vec3 backAnimBuffer, frontAnimBuffer, lookBuffer;      // Euler angles, added to the way to the point
    Ease headBackEase = Ease::OutQuad;
    Vec3 headStuckRotationBuffer;
    float headStuckPosiBuffer = 0;  // metres against the head's right
    float antlerReach = 0;          // metres by which the antlers hold the head off the surface
    Prefab stuckPosiObj_original;   // its first child shows once the antlers are in
    Event<> launched, stoodUp;

    Ref<Rigidbody> rig;
    Ref<Animal> animal;
    Ref<Animator> animator;
    Ref<FenmarkInput> animalInput;
    Ref<StepsManager> stepsManager;
    Ref<RayController> RayCTRL;
    Ref<Puppet> puppet;
    Ref<Object> puppetPelvisTransform;
    bool animalEnabled = true;

    Ref<Object> headParent;
    Vec3 headPosi_original;
    Quat headRota_original;
    Ref<Object> currentStuckPosiObj;
    TweenHandle headSequence;
    RoutineHandle travel;
    bool isStuck = false;
    float lastStuckTime = 0;
};

}  // namespace game
