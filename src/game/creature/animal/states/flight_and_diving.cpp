// The states in which an animal moves freely in height: flight and swimming under water.

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/animal/states/animal_state.h"

namespace game {

/// What flying and diving share: no gravity, a nose that follows the climb, and banking into turns.
class FreeMovement : public AnimalState {
public:
    static void Describe(Fields<FreeMovement>& f) {
        f.Field("Drag", &FreeMovement::Drag);
        f.Field("Bank", &FreeMovement::Bank);
        f.Field("Ylimit", &FreeMovement::Ylimit);
    }

protected:
    void Enter(Animal& animal, const StateInfo&) override {
        animal.SetGravity(false);
        animal.InAir(true);
        animal.Anim().applyRootMotion = true;
        animal._RigidBody().SetDrag(Drag);
    }
    void Exit(Animal& animal, const StateInfo&) override { animal._RigidBody().SetDrag(0); }

    void Lean(Animal& animal) const {
        constexpr float kRate = 4;
        Object& body = animal.Owner();
        const float pitch = -animal.movementAxis.y * Ylimit * Clamp01(animal.vertical);
        const float roll = -Clamp(animal.horizontal, -1, 1) * Bank;
        body.SetRotation(
            Slerp(body.Rotation(), Euler(pitch, body.EulerAngles().y, roll), Time::Delta() * kRate));
    }

    /// Straight up or down, for when the nose cannot lead because the animal is hardly moving forward.
    static Vec3 Hover(const Animal& animal, float speed) {
        return kUp * (animal.movementAxis.y * (1 - Clamp01(animal.vertical)) * speed);
    }

private:
    float Drag = 0;
    float Bank = 30;    // degrees
    float Ylimit = 60;  // the steepest climb or dive, in degrees
};

/// Flight by root motion. A dive gathers speed, which ebbs again in level flight.
class FlyBehavior : public FreeMovement {
public:
    static void Describe(Fields<FlyBehavior>& f) {
        f.Field("hoverSpeed", &FlyBehavior::hoverSpeed);
        f.Field("DownAcceleration", &FlyBehavior::DownAcceleration);
        f.Field("FallRecovery", &FlyBehavior::FallRecovery);
    }

protected:
    void Enter(Animal& animal, const StateInfo& state) override {
        FreeMovement::Enter(animal, state);
        diveSpeed = 0;
        fallSpeed = std::min(animal._RigidBody().Velocity().y, 0.0f);
    }

    void Update(Animal& animal, const StateInfo&) override {
        if (IsLeaving()) return;
        const float time = Time::Delta();
        Lean(animal);
        const Vec3 forward = animal.Owner().Forward();
        diveSpeed += std::max(-forward.y, 0.0f) * DownAcceleration * time;
        if (forward.y > -0.1f) diveSpeed = Lerp(diveSpeed, 0, FallRecovery * time);
        fallSpeed = Lerp(fallSpeed, 0, FallRecovery * time);
        animal.DeltaPosition += (forward * diveSpeed + kUp * fallSpeed + Hover(animal, hoverSpeed)) * time;
    }

private:
    float hoverSpeed = 5;
    float DownAcceleration = 4;
    float FallRecovery = 1.5f;  // per second

    float diveSpeed = 0;
    float fallSpeed = 0;  // what it brought into the flight
};

/// Flight for clips that stay on the spot: the gait's `position` is the speed, in metres a second.
class Fly_NoRoot_Behavior : public FlyBehavior {
public:
    static void Describe(Fields<Fly_NoRoot_Behavior>& f) {
        f.Field("CanNotSwim", &Fly_NoRoot_Behavior::CanNotSwim);
    }

private:
    void Update(Animal& animal, const StateInfo& state) override {
        if (IsLeaving()) return;
        FlyBehavior::Update(animal, state);
        animal.DeltaPosition +=
            animal.Owner().Forward() * (animal.vertical * animal.flySpeed.position * Time::Delta());
        const bool skimming = animal.isInWater && animal.Owner().Position().y <= animal.waterLevel;
        if (CanNotSwim && skimming) animal.DeltaPosition.y = std::max(animal.DeltaPosition.y, 0.0f);
    }

    bool CanNotSwim = false;
};

/// Flies faster while the animal sprints.
class FlySprintBehaviour : public AnimalState {
public:
    static void Describe(Fields<FlySprintBehaviour>& f) {
        f.Field("ShiftMultiplier", &FlySprintBehaviour::ShiftMultiplier);
        f.Field("AnimSprint", &FlySprintBehaviour::AnimSprint);
    }

private:
    void Update(Animal& animal, const StateInfo&) override {
        effort = Lerp(effort, animal.shift ? 1 : 0, Time::Delta() * 2);
        Animator& animator = animal.Anim();
        animal.DeltaPosition += animator.DeltaPosition() * ((ShiftMultiplier - 1) * effort);
        if (animal.shift) animator.speed = Lerp(animator.speed, AnimSprint, effort);
    }

    float ShiftMultiplier = 2;
    float AnimSprint = 1.2f;  // the animator's speed
    float effort = 0;
};

class FlySprintBehaviour1 : public FlySprintBehaviour {};

/// A dodge in flight, which keeps the speed that the animal had and adds a push to the side.
class FlyDodgeBehaviour : public AnimalState {
public:
    static void Describe(Fields<FlyDodgeBehaviour>& f) { f.Field("impulse", &FlyDodgeBehaviour::impulse); }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        momentum = animal._RigidBody().Velocity();
        push = animal.Owner().Right() * (Sign(animal.horizontal) * impulse);
    }
    void Update(Animal& animal, const StateInfo& state) override {
        if (IsLeaving()) return;
        animal.DeltaPosition += (momentum + push * Clamp01(1 - state.normalizedTime)) * Time::Delta();
    }

    float impulse = 6;  // metres a second
    Vec3 momentum, push;
};

/// Changes between flapping and gliding at random, through the speed that the graph blends by.
class AutoGlideBehaviour : public AnimalState {
public:
    static void Describe(Fields<AutoGlideBehaviour>& f) {
        f.Field("GlideChance", &AutoGlideBehaviour::GlideChance);
        f.Field("FlapChance", &AutoGlideBehaviour::FlapChance);
    }

private:
    void Enter(Animal&, const StateInfo&) override { Begin(false); }
    void Update(Animal& animal, const StateInfo&) override {
        if (!animal.Fly()) return;
        if ((remaining -= Time::Delta()) <= 0) Begin(!gliding);
        animal.groundSpeed = gliding && !animal.up ? 2 : 1;
    }
    void Begin(bool glide) {
        gliding = glide;
        const Vec2 seconds = glide ? GlideChance : FlapChance;
        remaining = Random().Range(seconds.x, seconds.y);
    }

    Vec2 GlideChance{0.8f, 4}, FlapChance{0.5f, 4};  // the least and the most seconds of each
    bool gliding = false;
    float remaining = 0;
};

/// Swims in all directions, until it comes back up to the surface.
class UnderWaterBehaviour : public FreeMovement {
    void Update(Animal& animal, const StateInfo&) override {
        constexpr float kHoverSpeed = 2;
        constexpr float kDeepest = 100;
        if (IsLeaving()) return;
        Lean(animal);
        animal.DeltaPosition += Hover(animal, kHoverSpeed) * Time::Delta();
        const Vec3 above = animal.MainPivot() + kUp * kDeepest;
        const bool submerged =
            Physics::Raycast(above, kDown, kDeepest, animal.WaterLayer, Triggers::Collide).has_value();
        if (!submerged && !animal.down) animal.underwater = false;
    }
};

REGISTER_TYPE(FreeMovement);
REGISTER_TYPE(FlyBehavior);
REGISTER_TYPE(Fly_NoRoot_Behavior);
REGISTER_TYPE(FlySprintBehaviour);
REGISTER_TYPE(FlySprintBehaviour1);
REGISTER_TYPE(FlyDodgeBehaviour);
REGISTER_TYPE(AutoGlideBehaviour);
REGISTER_TYPE(UnderWaterBehaviour);

}  // namespace game
