// Leaving the ground, being off it, and coming back to it.

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/animal/states/animal_state.h"

namespace game {
namespace {

// What these states tell the graph through "IDInt".
constexpr int kGroundAhead = 0;
constexpr int kFalling = 1;
constexpr int kLedgeAhead = 110;
constexpr int kDropAhead = 111;
constexpr int kWedged = 112;

void TakeOff(Animal& animal, bool byRootMotion) {
    animal.Anim().applyRootMotion = byRootMotion;
    animal.InAir(true);
    animal.OnJump.Invoke();
}

void SteerBody(Animal& animal) {
    Rigidbody& body = animal._RigidBody();
    body.SetVelocity(SteerInAir(animal, Flat(body.Velocity())) + kUp * body.Velocity().y);
}

}  // namespace

Vec3 SteerInAir(const Animal& animal, Vec3 velocity) {
    if (!animal.AirControl || animal.movementReleased) return velocity;
    const Vec3 direction =
        animal.directionalMovement ? animal.rawDirection : animal.Owner().Forward() * animal.movementAxis.z;
    return Lerp(velocity, Normalized(Flat(direction)) * animal.airMaxSpeed,
                Time::Delta() * animal.airSmoothness);
}

/// A jump by root motion, with the animal's multipliers adding speed for as long as the state lasts.
class JumpBehaviour : public AnimalState {
public:
    static void Describe(Fields<JumpBehaviour>& f) {
        f.Field("JumpMultiplier", &JumpBehaviour::JumpMultiplier);
        f.Field("ForwardMultiplier", &JumpBehaviour::ForwardMultiplier);
        f.Field("fallRay", &JumpBehaviour::fallRay);
        f.Field("stepHeight", &JumpBehaviour::stepHeight);
        f.Field("willFall", &JumpBehaviour::willFall);
        f.Field("Cliff", &JumpBehaviour::Cliff);
        f.Field("CliffRay", &JumpBehaviour::CliffRay);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        TakeOff(animal, true);
        animal.idInt = kGroundAhead;
        startHeight = animal.Owner().Position().y;
        press = 1;
        airVelocity = kZero;
        extra = kUp * (JumpMultiplier * animal.JumpHeightMultiplier) +
                animal.Owner().Forward() * (ForwardMultiplier * animal.AirForwardMultiplier);
    }

    void Update(Animal& animal, const StateInfo& state) override {
        const float time = Time::Delta();
        if (animal.Anim().NextState().tagHash == AnimTag::Fly) return LevelOff(animal._RigidBody());
        if (IsLeaving()) return;
        if (animal.JumpPress) press = Lerp(press, animal.jump ? 1 : 0, time * 5);
        // The stick makes up whatever the clip's own travel leaves of the speed that it asks for.
        const Vec3 travel = time > 0 ? Flat(animal.Anim().DeltaPosition()) / time : kZero;
        airVelocity = SteerInAir(animal, travel + airVelocity) - travel;
        animal.DeltaPosition += (extra * press + airVelocity) * time;
        Can_Fall(animal, state.normalizedTime);
        Can_Jump_on_Cliff(animal, state.normalizedTime);
    }

    static void LevelOff(Rigidbody& body) {
        body.SetVelocity(Lerp(body.Velocity(), Flat(body.Velocity()), Time::Delta() * 10));
    }

    void Can_Fall(Animal& animal, float progress) const {
        if (progress < willFall) return;
        const auto ground = animal.CastAtGround(animal.MainPivot(), kDown, animal.MainPivotReach() * fallRay);
        const bool walkable = ground && startHeight - ground->point.y <= stepHeight * animal.scaleFactor &&
                              animal.IsWalkable(ground->normal);
        animal.idInt = walkable ? kGroundAhead : kDropAhead;
    }

    void Can_Jump_on_Cliff(Animal& animal, float progress) const {
        if (progress < Cliff.x || progress > Cliff.y) return;
        const auto ledge = animal.CastAtGround(animal.MainPivot(), kDown, CliffRay * animal.scaleFactor);
        if (ledge && animal.IsWalkable(ledge->normal)) animal.idInt = kLedgeAhead;
    }

    float JumpMultiplier = 1;
    float ForwardMultiplier = 1;
    float fallRay = 1.7f;     // in lengths of the main pivot's ray
    float stepHeight = 0.1f;  // metres below the take-off that still count as level ground
    float willFall = 0.7f;    // the part of the jump from which a drop is looked for
    Vec2 Cliff{0.5f, 0.65f};  // the part of the jump in which a ledge can be caught
    float CliffRay = 0.6f;

    float startHeight = 0;
    float press = 1;
    Vec3 extra;
    Vec3 airVelocity;
};

/// A jump that throws the rigid body and leaves it to gravity.
class JumpNoRootBehaviour : public AnimalState {
public:
    static void Describe(Fields<JumpNoRootBehaviour>& f) {
        f.Field("JumpMultiplier", &JumpNoRootBehaviour::JumpMultiplier);
        f.Field("ForwardMultiplier", &JumpNoRootBehaviour::ForwardMultiplier);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        TakeOff(animal, false);
        animal.SetGravity(true);
        Rigidbody& body = animal._RigidBody();
        body.SetVelocity(Flat(body.Velocity()) + kUp * (JumpMultiplier * animal.JumpHeightMultiplier) +
                         animal.Owner().Forward() * (ForwardMultiplier * animal.AirForwardMultiplier));
    }
    void Update(Animal& animal, const StateInfo&) override { SteerBody(animal); }

    float JumpMultiplier = 1;
    float ForwardMultiplier = 1;
};

/// Free fall. "IDFloat" goes from 1 at the top to 0 at the ground or the water below.
class FallBehavior : public AnimalState {
public:
    static void Describe(Fields<FallBehavior>& f) {
        f.Field("drag", &FallBehavior::drag);
        f.Field("FallRay", &FallBehavior::FallRay);
        f.Field("LowerDistance", &FallBehavior::LowerDistance);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        animal.Anim().applyRootMotion = false;
        animal.SetGravity(true);
        animal._RigidBody().SetDrag(drag);
        animal.InAir(true);
        animal.idInt = kFalling;
        MaxHeight = 0;
        stillTime = 0;
        FallBlend = 1;
        animal.Anim().SetFloat(Hash::IDFloat, FallBlend);
    }

    void Update(Animal& animal, const StateInfo&) override {
        if (IsLeaving()) return;
        const float height = HeightLeft(animal);
        MaxHeight = std::max(MaxHeight, height);
        FallBlend = Lerp(FallBlend, InverseLerp(0, MaxHeight, height), Time::Delta() * 20);
        animal.Anim().SetFloat(Hash::IDFloat, FallBlend);
        NoticeWedging(animal);
        SteerBody(animal);
    }

    float HeightLeft(const Animal& animal) const {
        const Vec3 from = animal.MainPivot();
        const auto ground = animal.CastAtGround(from, kDown, FallRay + LowerDistance);
        const float depth = check_Water(animal, ground ? ground->distance : FallRay + LowerDistance);
        return std::max(depth - animal.height * animal.scaleFactor - LowerDistance, 0.0f);
    }

    static float check_Water(const Animal& animal, float depth) {
        const auto water =
            Physics::Raycast(animal.MainPivot(), kDown, depth, animal.WaterLayer, Triggers::Collide);
        return water ? water->distance : depth;
    }

    // A body can come to rest on something that its rays miss. The graph may let it jump clear.
    void NoticeWedging(Animal& animal) {
        constexpr float kPatience = 0.3f;
        const bool sinking = std::abs(animal._RigidBody().Velocity().y) > 1;
        stillTime = sinking ? 0 : stillTime + Time::Delta();
        animal.idInt = stillTime > kPatience ? kWedged : kFalling;
    }

    float drag = 0;
    float FallRay = 100;
    float LowerDistance = 0;  // the blend is over this far above the ground

    float MaxHeight = 0;
    float FallBlend = 1;
    float stillTime = 0;
};

/// Back on the ground, with drag building up to stop any slide.
class RecoverBehavior : public AnimalState {
public:
    static void Describe(Fields<RecoverBehavior>& f) {
        f.Field("smoothness", &RecoverBehavior::smoothness);
        f.Field("MaxDrag", &RecoverBehavior::MaxDrag);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        animal.InAir(false);
        animal.SetGravity(true);
        animal.Anim().applyRootMotion = true;
    }
    void Update(Animal& animal, const StateInfo&) override {
        Rigidbody& body = animal._RigidBody();
        body.SetDrag(IsLeaving() ? 0 : Lerp(body.Drag(), MaxDrag, Time::Delta() * smoothness));
    }
    void Exit(Animal& animal, const StateInfo&) override { animal._RigidBody().SetDrag(0); }

    float smoothness = 10;
    float MaxDrag = 3;
};

REGISTER_TYPE(JumpBehaviour);
REGISTER_TYPE(JumpNoRootBehaviour);
REGISTER_TYPE(FallBehavior);
REGISTER_TYPE(RecoverBehavior);

}  // namespace game
