#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class Animal;
class Rider;

/// On an animal that the creature can ride: where the rider sits, and how fast he bobs.
class Mountable : public UpdateFromEx {
public:
    static void Describe(Fields<Mountable>& f);

    bool Mounted() const { return mounted; }
    void SetMounted(bool value);
    /// Gives the animal the move stick, or takes it away and stops the animal.
    void EnableControls(bool value) const;

    Ref<Rider> ActiveRider;
    Ref<Animal> _animal;
    bool active = true;
    std::string mountLayer = "Mounted";  // of the rider's animator
    bool instantMount = false;           // the rider goes straight to the state `mountIdle`
    std::string mountIdle = "Idle";
    bool syncAnimators = true;
    Ref<Object> MountPoint;
    Ref<Object> leftIK, rightIK, leftKnee, rightKnee;
    Event<bool> OnCanBeMounted;

private:
    void Awake() override;
    void UpdateMe() override;

    void Mount(bool value) const;
    float GaitFactor() const;
    void SetAnimatorSpeed(float dt);
    void SolveStraightMount(float dt) const;

    bool mounted = false;
    bool straightSpine = false;  // the rider stays upright when the animal leans
    float smoothSM = 6;          // per second
    float WalkASpeed = 1, TrotASpeed = 1, RunASpeed = 1, FlyASpeed = 1, SwimASpeed = 1;
    float AnimatorSpeed = 1;
    Event<> OnMounted, OnDismounted;
};

/// On a trigger of the animal: the zone from which it is mounted.
class MountTriggers : public Behaviour {
public:
    static void Describe(Fields<MountTriggers>& f);

    std::string MountAnimation = "Mount";
    int DismountID = -1;   // the side to get off on: -1 is the left, 1 the right
    float Adjustment = 1;  // metres from the saddle to that side

private:
    void Awake() override;
};

}  // namespace game
