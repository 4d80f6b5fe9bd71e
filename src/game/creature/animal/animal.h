#pragma once

#include <initializer_list>
#include <optional>

#include "engine/physics/queries.h"
#include "game/creature/animal/animal_names.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Animator;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Pivots;

/// How one gait plays on top of its root motion. The lerps are rates per second.
struct Speeds {
    static void Describe(Fields<Speeds>& f);

    float lerpPosition = 2;
    float lerpAnimator = 2;
    float lerpRotation = 2;
    float position = 0;  // extra forward speed, in fifths of a metre a second
    float animator = 1;  // playback speed
    float rotation = 0;  // extra turn speed
    std::string name;
};

NAMED_ENUM(Ground, walk = 1, trot, run);

/// Four-legged locomotion. It turns input into animator parameters, lets the root motion drive its rigid
/// body, and holds that body on the ground with rays. The animator's states, known by their tags, are
/// its states; their behaviours, the rider and the equipment work on its public members.
class Animal : public UpdateFromEx {
public:
    static void Describe(Fields<Animal>& f);
    /// The enabled ones.
    static std::vector<Ref<Animal>>& Animals();

    /// A `directional` move is a way to go in the world; any other is x to turn and z to advance.
    void Move(Vec3 move, bool directional);
    void SetJump();
    void SetSecondaryAttack();
    void SetAttack2(bool value);
    bool Attack2() const { return attack2; }

    bool Fly() const { return canFly && fly; }
    /// True takes off, or lands if flying already; false does nothing.
    void ToggleFly(bool toggle);
    void SetFly(bool value);
    bool Swim() const { return swim; }
    void SetSwim(bool value);

    void InAir(bool value);
    /// The body never turns by itself; `still` also keeps it from rising and sinking.
    void StillConstraints(bool still);
    void SetGravity(bool value);
    void OnAnimationStateEnter(int tag);

    /// The tag of the state being entered, or else of the one playing.
    int CurrentTag() const { return NextAnimState != 0 ? NextAnimState : CurrentAnimState; }
    bool TagIs(std::initializer_list<int> tags) const;
    Animator& Anim() const;
    Rigidbody& _RigidBody() const;
    /// The chest, or else the hip, or else the body itself.
    Vec3 MainPivot() const;
    float MainPivotReach() const;
    std::optional<RaycastHit> CastAtGround(Vec3 from, Vec3 direction, float length) const;
    bool IsWalkable(Vec3 normal) const { return Angle(normal, kUp) < maxAngleSlope; }

    // Requests.
    bool speed1 = false, speed2 = false, speed3 = false, shift = false;
    bool jump = false, up = false, down = false, dodge = false, action = false;
    bool stun = false, damaged = false, death = false;
    int idInt = 0, actionID = -1, tired = 0;

    // What it is doing.
    Vec3 movementAxis;  // x turns, y climbs, z advances
    Vec3 rawDirection;
    float vertical = 0, horizontal = 0;
    float groundSpeed = 1;
    bool stand = true, fall = false, isInAir = false, underwater = false;
    bool movementReleased = true, directionalMovement = false;
    bool isInWater = false;
    float waterLevel = -10;
    float scaleFactor = 1;
    // Added to the next root motion.
    Vec3 DeltaPosition;
    Quat DeltaRotation = kNoRotation;

    // Settings that others read or change.
    Speeds walkSpeed{8, 4, 6}, trotSpeed{4, 4, 6}, runSpeed{2, 4, 6};
    Speeds swimSpeed{8, 4, 6}, underWaterSpeed{8, 4, 6}, flySpeed{0, 0, 0, 0, 0};
    float animatorSpeed = 1;
    float height = 1;  // of the hip and chest pivots above the feet
    float JumpHeightMultiplier = 0, AirForwardMultiplier = 0;
    bool JumpPress = false;  // a jump is only as high as the request is long
    bool AirControl = false;
    float airMaxSpeed = 1, airSmoothness = 2;
    int GotoSleep = 0;  // idle loops before sleeping; 0 is never
    LayerMask WaterLayer;

    Event<> OnJump, OnSwim, OnUnderWater, OnSyncAnimator;
    Event<bool> OnFly, OnMovementReleased;
    Event<int> OnAnimationChange;

private:
    static void DescribeSettings(Fields<Animal>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetStart(); }
    void UpdateMe() override;
    void FixedUpdateMe() override;
    void LateUpdateMe() override;
    void OnAnimatorMove() override;

    void SetStart();
    void SetPivots();
    void OptionalAnimatorParameters();
    void UpdateSettings();
    void LinkingAnimator();
    Routine RaiseForAMoment(bool Animal::*request);
    bool IsRayFrame(int interval) const { return interval <= 1 || FrameCounter % interval == 0; }

    // animal_movement.cpp
    Speeds GaitNow() const;
    void AdditionalSpeed(float time);
    void AdditionalTurn(float time);
    void TurnAboutMeshCentre(float degrees);
    void MoveToward(Vec3 move);
    void MovementSystem();
    void UpdateStand();
    void YAxisMovement(float smoothness, float time);

    // animal_ground.cpp
    void RayCasting();
    Vec3 SurfaceNormal() const;
    float Slope() const;
    void FixRotation(float time);
    void AlignRotation(Vec3 normal, float time);
    void FixPosition(float time);
    void StandOn(Ref<Object> ground);
    void UpdatePlatformMovement(bool turning);
    void Falling();
    bool IsFallingBackwards(float amount) const;

    // animal_water_and_air.cpp
    void Swimming(float time);
    void RaycastWater();
    bool IsWadingOut() const;
    void Start_Flying();
    Routine LevelOut();

    int ToogleAmount = 4;  // frames that a request stays raised
    LayerMask GroundLayer{1};
    Ground StartSpeed = Ground::walk;
    float movementS1 = 1, movementS2 = 2, movementS3 = 3;
    float airRotation = 100, TurnMultiplier = 100;
    float maxAngleSlope = 45;
    float SnapToGround = 20, AlingToGround = 30;
    float FallRayDistance = 0.1f, BackFallRayDistance = 0.5f, FallRayMultiplier = 1;
    float upDownSmoothness = 2;
    float waterLine = 0;  // how far the pivots float above the surface
    bool SlowSlopes = true, SmoothVertical = true, IgnoreYDir = false, useShift = true, LockUp = false;
    bool canSwim = true, CanGoUnderWater = false, canFly = false, StartFlying = false, land = true;
    int PivotsRayInterval = 1, FallRayInterval = 3, WaterRayInterval = 5;
    int animalTypeID = 0;

    Ref<Animator> anim;
    Ref<Rigidbody> _rigidbody;
    Ref<MeshRenderer> animalMesh;
    Ref<Pivots> pivot_Hip, pivot_Chest, pivot_Water;
    bool hasFly = false, hasDodge = false, hasSlope = false, hasStun = false, hasAttack2 = false;
    bool hasUpDown = false, hasUnderwater = false, hasSwim = false, hasStateTime = false, hasStance = false;

    int CurrentAnimState = 0, NextAnimState = 0, lastAnimTag = 0;
    float stateTime = 0;
    int FrameCounter = 0;
    Speeds currentSpeed;
    float LastGroundSpeed = 1;
    bool attack2 = false, fly = false, swim = false;
    float swimChanged = -1;  // game time

    Vec3 T_Up = kUp, T_Forward = kForward, UpVector = kUp;
    std::optional<RaycastHit> hit_Hip, hit_Chest, WaterHitCenter;
    bool backray = false, frontray = false;
    float slope = 0;  // 1 is the steepest way up that it can walk
    float _Height = 1, FixDistance = 1, YFix = 0;
    Vec3 FixedDeltaPos;
    Ref<Object> platform;
    Vec3 platform_Pos;
    float platform_formAngle = 0;
};

}  // namespace game
