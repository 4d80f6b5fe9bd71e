/*
 * Runs the animal's frame: it reads the animator's state, works out corrections, and hands the
 * results back to the animator and the rigid body. The update steps gather DeltaPosition and
 * DeltaRotation, which OnAnimatorMove adds to the root motion and then clears. Shifts for ground
 * height, buoyancy and moving platforms collect in YFix and FixedDeltaPos and are applied in the
 * physics step. SetStart has to come first, because it finds the pivots and records which animator
 * parameters exist.
 */
#include "game/creature/animal/animal.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/animal/pivots.h"

namespace game {
namespace {

struct EnabledAnimals {
    std::vector<Ref<Animal>> list;
};

// Only the letters of the object's name are raised, so `word` must be in capitals: "HIP" matches
// "Pivot Hip", while "hip" would match nothing. The first match wins, and null means that the
// animal has no such pivot.
Ref<Pivots> PivotNamed(const std::vector<Ref<Pivots>>& pivots, std::string_view word) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::toupper(a) == b; };
    for (const Ref<Pivots>& pivot : pivots) {
        const std::string& name = pivot->Owner().Name();
        if (std::search(name.begin(), name.end(), word.begin(), word.end(), sameLetter) != name.end())
            return pivot;
    }
    return nullptr;
}

}  // namespace

std::vector<Ref<Animal>>& Animal::Animals() {
    return Service<EnabledAnimals>().list;
}

void Animal::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::Animal);
    animalMesh = GetComponentInChildren<MeshRenderer>();
    _rigidbody = GetComponentInChildren<Rigidbody>();
    anim = GetComponent<Animator>();
    if (anim->HasParameter(Hash::Type)) anim->SetInteger(Hash::Type, animalTypeID);
    anim->applyRootMotion = true;
    WaterLayer = LayerMask::Of({LayerNamed("Water")});
}

void Animal::OnEnable() {
    UpdateFromEx::OnEnable();
    Animals().emplace_back(this);
}

void Animal::OnDisable() {
    UpdateFromEx::OnDisable();
    std::erase(Animals(), Ref<Animal>(this));
    platform = nullptr;  // or it would later be carried as far as that has moved meanwhile
}

void Animal::SetStart() {
    DeltaPosition = kZero;
    _rigidbody->SetKinematic(false);
    anim->updateMode = AnimatorUpdateMode::Normal;
    isInAir = false;
    scaleFactor = Owner().LocalScale().y;
    // Equal values mean no gap to the ground, so FixPosition leaves the body alone until a ray has
    // measured one.
    FixDistance = _Height = height * scaleFactor;
    SetPivots();

    speed1 = StartSpeed == Ground::walk;
    speed2 = StartSpeed == Ground::trot;
    speed3 = StartSpeed == Ground::run;
    // The default trot sets speed2 alone and so gives movementS2, which is 2 unless changed.
    groundSpeed = speed3 ? movementS3 : speed2 ? movementS2 : movementS1;
    OptionalAnimatorParameters();
    FrameCounter = Random().Range(0, 10000);  // so that animals cast their rays on different frames
    Start_Flying();
}

void Animal::SetPivots() {
    const std::vector<Ref<Pivots>> pivots = Owner().GetComponentsInChildren<Pivots>();
    pivot_Hip = PivotNamed(pivots, "HIP");
    pivot_Chest = PivotNamed(pivots, "CHEST");
    pivot_Water = PivotNamed(pivots, "WATER");
}

// LinkingAnimator relies on these answers every frame. They are taken once, so an animator
// controller swapped in later would leave them stale until SetStart runs again.
void Animal::OptionalAnimatorParameters() {
    hasSwim = anim->HasParameter(Hash::Swim);
    hasDodge = anim->HasParameter(Hash::Dodge);
    hasFly = anim->HasParameter(Hash::Fly);
    hasAttack2 = anim->HasParameter(Hash::Attack2);
    hasStun = anim->HasParameter(Hash::Stunned);
    hasUnderwater = anim->HasParameter(Hash::Underwater);
    hasUpDown = anim->HasParameter(Hash::UpDown);
    hasSlope = anim->HasParameter(Hash::Slope);
    hasStateTime = anim->HasParameter(Hash::StateTime);
    hasStance = anim->HasParameter(Hash::Stance);
}

void Animal::UpdateMe() {
    const float time = Time::Delta();
    // This has to run first: the steps below use the tags, the axes and the frame counter it
    // refreshes. RayCasting in turn must precede FixRotation and Falling, which read its hits and
    // slope.
    UpdateSettings();
    AdditionalSpeed(time);
    AdditionalTurn(time);
    RayCasting();
    Swimming(time);
    FixRotation(time);
    UpdatePlatformMovement(true);
    Falling();
}

void Animal::FixedUpdateMe() {
    if (fly || underwater) return;
    constexpr float kBuoyancyRate = 5;
    const float time = Time::FixedStep();
    if (swim && CurrentTag() != AnimTag::SwimJump) {
        // Closes part of the gap to the floating height in each step. With the water at 10, a
        // height of 1, a zero waterLine and the body at 8, the gap is 1, and a step of 0.02
        // seconds raises it by 0.1.
        YFix = time * (waterLine + waterLevel - _Height - Owner().Position().y) * kBuoyancyRate;
    }
    FixPosition(time);
    UpdatePlatformMovement(false);
    // YFix is zeroed as it is taken, so a correction is applied once. FixPosition returns early
    // for a swimmer and leaves the buoyancy untouched.
    FixedDeltaPos.y += std::exchange(YFix, 0);
    if (FixedDeltaPos != kZero) Owner().Translate(FixedDeltaPos, Space::World);
    FixedDeltaPos = kZero;
}

void Animal::LateUpdateMe() {
    MovementSystem();
    LinkingAnimator();
}

void Animal::OnAnimatorMove() {
    if (Time::Scale() <= 0) return;
    const float time = Time::Delta();
    // A zero time would divide by zero below. With root motion off, the velocity stays as it was
    // and the gathered DeltaPosition is dropped, but the turn still applies.
    if (anim->applyRootMotion && time > 0) {
        // Movement becomes velocity, so that physics carries the body: 0.1 metres in 0.02 seconds
        // is 5 metres a second.
        _rigidbody->SetVelocity((anim->DeltaPosition() + DeltaPosition) / time);
    }
    Owner().SetRotation(Owner().Rotation() * anim->DeltaRotation() * DeltaRotation);
    DeltaPosition = kZero;
    DeltaRotation = kNoRotation;
}

void Animal::UpdateSettings() {
    const StateInfo current = anim->CurrentState();
    CurrentAnimState = current.tagHash;
    NextAnimState = anim->NextState().tagHash;
    stateTime = current.normalizedTime;
    // The exchange stores the new tag and returns the old one, so this holds only on the frame of
    // a change. CurrentTag prefers the next state, so listeners hear of it when a transition
    // begins, not when it ends.
    if (std::exchange(lastAnimTag, CurrentTag()) != CurrentTag()) {
        OnAnimationStateEnter(lastAnimTag);
        OnAnimationChange.Invoke(lastAnimTag);
    }
    T_Up = Owner().Up();
    T_Forward = Owner().Forward();
    ++FrameCounter;
}

void Animal::OnAnimationStateEnter(int tag) {
    const bool onFoot = tag == AnimTag::Locomotion || tag == AnimTag::Idle;
    if (onFoot) InAir(false);
    if (onFoot || tag == AnimTag::Swim) anim->applyRootMotion = true;
}

void Animal::LinkingAnimator() {
    // After death only the fall flag and the sync event go out; the other parameters keep their
    // last values.
    if (!death) {
        anim->SetFloat(Hash::Vertical, vertical);
        anim->SetFloat(Hash::Horizontal, horizontal);
        anim->SetBool(Hash::Stand, stand);
        anim->SetBool(Hash::Shift, shift);
        anim->SetBool(Hash::Jump, jump);
        anim->SetBool(Hash::Damaged, damaged);
        anim->SetBool(Hash::Action, action);
        anim->SetInteger(Hash::IDAction, actionID);
        anim->SetInteger(Hash::IDInt, idInt);
        if (hasSlope) anim->SetFloat(Hash::Slope, slope);
        if (hasStun) anim->SetBool(Hash::Stunned, stun);
        if (hasAttack2) anim->SetBool(Hash::Attack2, attack2);
        if (hasUpDown) anim->SetFloat(Hash::UpDown, movementAxis.y);
        if (hasStateTime) anim->SetFloat(Hash::StateTime, stateTime);
        if (hasDodge) anim->SetBool(Hash::Dodge, dodge);
        if (hasFly && canFly) anim->SetBool(Hash::Fly, fly);
        if (hasSwim && canSwim) anim->SetBool(Hash::Swim, swim);
        if (hasUnderwater && CanGoUnderWater) anim->SetBool(Hash::Underwater, underwater);
    }
    anim->SetBool(Hash::Fall, fall);
    OnSyncAnimator.Invoke();
}

void Animal::SetJump() {
    StartRoutine(RaiseForAMoment(&Animal::jump));
}

void Animal::SetSecondaryAttack() {
    if (hasAttack2) StartRoutine(RaiseForAMoment(&Animal::attack2));
}

// The flag is written again on each frame, so clearing it elsewhere does not cut the request
// short. With an amount of 4 it stays up for four frames.
Routine Animal::RaiseForAMoment(bool Animal::*request) {
    for (int frame = 0; frame < ToogleAmount; ++frame) {
        this->*request = true;
        co_await NextFrame();
    }
    this->*request = false;
}

void Animal::SetAttack2(bool value) {
    // During an action an attack can be withdrawn but not raised, and after death the flag no
    // longer changes here.
    if (death || (value && CurrentTag() == AnimTag::Action)) return;
    attack2 = value;
}

void Animal::InAir(bool value) {
    isInAir = value;
    StillConstraints(!value);
}

void Animal::StillConstraints(bool still) {
    // Only height is ever locked among the positions. InAir(true) passes false and so frees the
    // body to rise and fall.
    _rigidbody->SetConstraints({.position = {false, still, false}, .rotation = glm::bvec3(true)});
}

void Animal::SetGravity(bool value) {
    _rigidbody->SetUseGravity(value);
}

Animator& Animal::Anim() const {
    return *anim;
}

Rigidbody& Animal::_RigidBody() const {
    return *_rigidbody;
}

bool Animal::TagIs(std::initializer_list<int> tags) const {
    return std::ranges::count(tags, CurrentTag()) > 0;
}

}  // namespace game
