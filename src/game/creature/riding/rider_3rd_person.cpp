/*
 * Puts the creature on an animal and takes it off, wrapping the steps of Rider with animation,
 * vehicle, collision and state changes. A button press leads to MountAnimal, which either plays a
 * mounting animation, whose state behaviour then runs the start and end steps, or runs both at
 * once. DismountAnimal does both of its steps in one call and then places the creature beside the
 * animal. During the ride the animal's parameters are copied to the rider's animator, the gait
 * cycles are kept together, and the feet are held in the stirrups.
 */
#include "game/creature/riding/rider_3rd_person.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/city/vehicles/d_rider.h"
#include "game/city/vehicles/d_vehicle.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/riding/mountable.h"
#include "game/creature/skins/d_mesh.h"

namespace game {
namespace {

BrambokManager& Creature() {
    return *BrambokManager::Instance();
}

// One weight serves position, rotation and knee alike. Without a knee object the hint is left as
// it was.
void PutInStirrup(LimbGoal& foot, const Object& stirrup, Ref<Object> knee, float weight) {
    foot.position = stirrup.Position();
    foot.rotation = stirrup.Rotation();
    foot.positionWeight = foot.rotationWeight = weight;
    if (!knee) return;
    foot.hint = knee->Position();
    foot.hintWeight = weight;
}

}  // namespace

REGISTER_TYPE(Rider3rdPerson);

void Rider3rdPerson::Describe(Fields<Rider3rdPerson>& f) {
    f.Field("StartMounted", &Rider3rdPerson::StartMounted);
    f.Field("DisableComponents", &Rider3rdPerson::DisableComponents);
    f.Field("DisableList", &Rider3rdPerson::DisableList);
    f.Field("OnStartMounting", &Rider3rdPerson::OnStartMounting);
    f.Field("OnEndMounting", &Rider3rdPerson::OnEndMounting);
    f.Field("OnStartDismounting", &Rider3rdPerson::OnStartDismounting);
    f.Field("OnEndDismounting", &Rider3rdPerson::OnEndDismounting);
    f.Field("OnAlreadyMounted", &Rider3rdPerson::OnAlreadyMounted);
    f.Watch("IsRidingDragon", &Rider3rdPerson::IsRidingDragon);
}

void Rider3rdPerson::Start() {
    if (StartMounted && AnimalStored) StartRoutine(AlreadyMounted());
}

// Lets one frame pass before mounting. If no trigger has been met by then, MountAnimal finds no
// animation to play and seats the rider at once.
Routine Rider3rdPerson::AlreadyMounted() {
    co_await NextFrame();
    SetMontura(AnimalStored);
    MountAnimal();
    OnAlreadyMounted.Invoke();
}

void Rider3rdPerson::SetMontura(Ref<Mountable> value) {
    Rider::SetMontura(value);
    // The layer is looked up anew for each animal, as its name belongs to the animal. Clearing
    // montura keeps the last index.
    if (value && Anim) MountLayerIndex = Anim->LayerIndex(value->mountLayer);
}

// The first two cases exclude each other, one needing mounted to be false and the other true.
// Calling the animal counts as neither getting on nor off, hence the false at the end.
bool Rider3rdPerson::GetButtonDown_Mount() {
    if (CanMount()) {
        Creature().DMeshScript->SkinReset(true);
        MountAnimal();
        return true;
    }
    if (CanDismount()) {
        DismountAnimal();
        return true;
    }
    if (CanCallAnimal()) CallAnimal(true);
    return false;
}

void Rider3rdPerson::MountAnimal() {
    montura->SetMounted(true);
    // Has to precede ShowMountLayer, which copies it to the animator, and the mounting state,
    // whose MountBehavior starts nothing unless it is set.
    mounted = true;
    // Registered under this rider, so that DismountAnimal can remove it by the same key.
    montura->_animal->OnSyncAnimator.Add(*this, [this] { SyncAnimator(); });
    ShowMountLayer(true);
    Creature().DRiderScript->EnableDeerCollisionBox(false);
    Creature().CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
    // With an animation to play, the rest is left to MountBehavior: it calls Start_Mounting on
    // entering the state and End_Mounting on leaving it.
    if (Anim && mountTrigger && !montura->instantMount)
        return Anim->Play(mountTrigger->MountAnimation, MountLayerIndex, 0);

    if (Anim) Anim->Play(montura->mountIdle, MountLayerIndex);
    Start_Mounting();
    End_Mounting();
}

void Rider3rdPerson::Start_Mounting() {
    if (!montura) return;
    ShowMountLayer(true);
    // A rider seated without touching a trigger still needs one, as BesideTheSaddle reads from it
    // the side and distance for getting off.
    if (!mountTrigger) mountTrigger = montura->GetComponentInChildren<MountTriggers>();
    ToggleComponents(false);
    Rider::Start_Mounting();
    OnStartMounting.Invoke();
    if (const auto vehicle = Vehicle()) {
        vehicle->RideOn();
        // Remembered for Start_Dismounting, which ends the flight of a dragon.
        IsRidingDragon = vehicle->vehicleType == VehicleType::Dragon;
    }
    Creature().CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
}

// The animator keeps to the frames, as the animal's does: at the physics steps the rider would judder.
void Rider3rdPerson::End_Mounting() {
    Rider::End_Mounting();
    OnEndMounting.Invoke();
}

void Rider3rdPerson::DismountAnimal() {
    Log("DismountAnimal");
    // Must be worked out first: the steps below take the rider off the saddle and clear both
    // montura and mountTrigger, which this reads.
    const Vec3 landing = BesideTheSaddle();
    mounted = false;
    montura->SetMounted(false);
    // Also before End_Dismounting, while montura still leads to the animal.
    montura->_animal->OnSyncAnimator.Remove(*this);
    Start_Dismounting();
    End_Dismounting();

    HeadController& head = *Creature().HeadControllerScript;
    // End_Dismounting has set the rider upright by now, so the head gets an upright rotation.
    head.Owner().SetPose(landing, Owner().Rotation());
    head.ModifyPuppetPelvisPosition();
    StartRoutine(Hop());
    Creature().DRiderScript->EnableDeerCollisionBox(true);
    head.DisactivateRagDoll();
}

// On the animal's back there is nothing to stand on.
Vec3 Rider3rdPerson::BesideTheSaddle() const {
    const Vec3 saddle = Owner().Position();
    if (!mountTrigger) return saddle;
    // With a DismountID of -1 and an Adjustment of 1 this is -1, so side points one metre to the
    // animal's left. A wall between the saddle and that spot turns the landing over to the right.
    const float out = static_cast<float>(mountTrigger->DismountID) * mountTrigger->Adjustment;
    const Vec3 side = Flat(montura->Owner().TransformDirection(kRight)) * out;
    const LayerMask walls =
        LayerMask::Of({LayerNamed("Default"), LayerNamed("Slender"), LayerNamed("Ground")});
    return Physics::Linecast(saddle, saddle + side, walls) ? saddle - side : saddle + side;
}

// By little steps and not to a set height, as the creature may be moved elsewhere meanwhile.
Routine Rider3rdPerson::Hop() {
    constexpr float kHeight = 1, kTime = 0.2f;
    for (float left = kTime; left > 0; left -= Time::Delta()) {
        co_await NextFrame();
        // Capping the step at the time left makes the whole rise exactly kHeight at any frame
        // rate. With frames of 0.08 s the steps are 0.4, 0.4 and 0.2.
        const float rise = kHeight * std::min(left, Time::Delta()) / kTime;
        Creature().HeadControllerScript->Owner().Translate(kUp * rise, Space::World);
    }
}

void Rider3rdPerson::Start_Dismounting() {
    // The base step leaves montura set, so the vehicle and the animal can still be reached below.
    Rider::Start_Dismounting();
    OnStartDismounting.Invoke();
    if (const auto vehicle = Vehicle()) vehicle->RideOff();
    if (IsRidingDragon) montura->_animal->SetFly(false);
    IsRidingDragon = false;
}

void Rider3rdPerson::End_Dismounting() {
    ShowMountLayer(false);
    Rider::End_Dismounting();
    ToggleComponents(true);
    OnEndDismounting.Invoke();
}

// Needs montura to be set. Null means that the animal does not belong to a vehicle.
Ref<DVehicle> Rider3rdPerson::Vehicle() const {
    return montura->Owner().GetComponentInParent<DVehicle>();
}

void Rider3rdPerson::ShowMountLayer(bool shown) const {
    if (!Anim) return;
    Anim->SetLayerWeight(MountLayerIndex, shown ? 1 : 0);
    // Follows mounted and not shown, so mounted must be up to date before this is called.
    Anim->SetBool("Mount", mounted);
}

void Rider3rdPerson::ToggleComponents(bool enabled) const {
    if (!DisableComponents) return;
    for (const Ref<Behaviour>& component : DisableList) component->SetEnabled(enabled);
}

void Rider3rdPerson::UpdateMe() {
    if (Anim && CanDismount() && montura->syncAnimators) WhileIsMounted();
}

// Brings the rider's cycle back to the animal's when they drift apart in locomotion. With the
// rider at 0.30 and the animal at 0.45 the gap of 0.15 is over kDrift, so it fades to 0.45; a gap
// of 0.05 is let be. More than kInterval must pass between two corrections, so that a fade isn't
// started afresh at each update.
void Rider3rdPerson::WhileIsMounted() {
    constexpr float kDrift = 0.1f, kInterval = 1, kFade = 0.2f;
    const StateInfo gait = montura->_animal->Anim().CurrentState();
    if (gait.tagHash != AnimTag::Locomotion || Time::Now() - LastSyncTime <= kInterval) return;
    const float RiderNormalizedTime = Anim->CurrentState(MountLayerIndex).normalizedTime;
    const float HorseNormalizedTime = gait.normalizedTime;
    if (std::abs(RiderNormalizedTime - HorseNormalizedTime) <= kDrift) return;
    Anim->CrossFade("Locomotion", kFade, MountLayerIndex, HorseNormalizedTime);
    LastSyncTime = Time::Now();
}

void Rider3rdPerson::SyncAnimator() const {
    if (!Anim) return;
    const Animal& animal = *montura->_animal;
    // In flight the value is doubled and held between 0 and 2: 0.7 gives 1.4, 1.5 gives 2, and a
    // negative one gives 0.
    Anim->SetFloat(Hash::Vertical, animal.Fly() ? Clamp(2 * animal.vertical, 0, 2) : animal.vertical);
    for (const std::string_view name :
         {Hash::Horizontal, Hash::Slope, Hash::Stand, Hash::Fly, std::string_view("Attack1"), Hash::Damaged,
          Hash::Stunned, Hash::Action, Hash::IDAction, Hash::IDInt, Hash::IDFloat, Hash::Swim}) {
        // Names the rider's animator lacks are skipped. Those only the animal lacks are set to 0,
        // so no value from an earlier animal stays behind.
        if (!Anim->HasParameter(name)) continue;
        Anim->SetFloat(name, animal.Anim().HasParameter(name) ? animal.Anim().GetFloat(name) : 0);
    }
}

void Rider3rdPerson::OnAnimatorIK(int) {
    // Both stirrups are required; with just one, neither foot is placed.
    if (!mounted || !montura || !montura->leftIK || !montura->rightIK) return;
    const StateInfo state = Anim->CurrentState(MountLayerIndex);
    const bool climbing = state.IsTag("Mounting") || state.IsTag("Unmounting");
    // While getting on or off, the animation's own curves decide how far each foot is drawn to its
    // stirrup. In the saddle it is held there fully.
    const float L_IKFootWeight = climbing ? Anim->GetFloat("IKLeftFoot") : 1;
    const float R_IKFootWeight = climbing ? Anim->GetFloat("IKRightFoot") : 1;
    PutInStirrup(Anim->IK()[Limb::LeftFoot], *montura->leftIK, montura->leftKnee, L_IKFootWeight);
    PutInStirrup(Anim->IK()[Limb::RightFoot], *montura->rightIK, montura->rightKnee, R_IKFootWeight);
}

}  // namespace game
