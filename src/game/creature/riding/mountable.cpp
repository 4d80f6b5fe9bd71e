/*
 * Keeps the animal's side of riding: whether it is mounted, whether it takes input, and how the
 * rider moves in the saddle. Rider drives it through SetMounted and EnableControls, and sets
 * ActiveRider when mounting ends. From then until dismounting starts, each update matches the
 * rider's animator speed to the animal's gait and, if asked, holds the saddle upright.
 */
#include "game/creature/riding/mountable.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/creature/animal/animal.h"
#include "game/creature/animal/fenmark_input.h"
#include "game/creature/riding/rider.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

REGISTER_TYPE(Mountable);

void Mountable::Describe(Fields<Mountable>& f) {
    f.Field("active", &Mountable::active);
    f.Field("mountLayer", &Mountable::mountLayer);
    f.Field("instantMount", &Mountable::instantMount);
    f.Field("mountIdle", &Mountable::mountIdle);
    f.Field("syncAnimators", &Mountable::syncAnimators);
    f.Field("straightSpine", &Mountable::straightSpine);
    f.Field("smoothSM", &Mountable::smoothSM);
    f.Field("WalkASpeed", &Mountable::WalkASpeed);
    f.Field("TrotASpeed", &Mountable::TrotASpeed);
    f.Field("RunASpeed", &Mountable::RunASpeed);
    f.Field("FlyASpeed", &Mountable::FlyASpeed);
    f.Field("SwimASpeed", &Mountable::SwimASpeed);
    f.Required("ridersLink", &Mountable::MountPoint);
    f.Field("leftIK", &Mountable::leftIK);
    f.Field("rightIK", &Mountable::rightIK);
    f.Field("leftKnee", &Mountable::leftKnee);
    f.Field("rightKnee", &Mountable::rightKnee);
    f.Field("OnMounted", &Mountable::OnMounted);
    f.Field("OnDismounted", &Mountable::OnDismounted);
    f.Field("OnCanBeMounted", &Mountable::OnCanBeMounted);
    f.Watch("Mounted", &Mountable::Mounted);
}

void Mountable::Awake() {
    _animal = GetComponent<Animal>();
}

void Mountable::SetMounted(bool value) {
    // Rider and Rider3rdPerson both set this several times during one mount, so only a real change
    // may go on to the events and to Mount.
    if (std::exchange(mounted, value) == value) return;
    (value ? OnMounted : OnDismounted).Invoke();
    Mount(value);
}

// Sets the invincible flags for the length of the ride. Both components are looked for upwards
// from the animal, and either may be missing.
void Mountable::Mount(bool value) const {
    if (const auto health = Owner().GetComponentInParent<ObjectHasHealthBar>()) health->isInvincible = value;
    if (const auto enemy = Owner().GetComponentInParent<EnemyController>()) enemy->isInvincible = value;
}

// Needs a FenmarkInput on the same object. Switching off also clears what the input last left in
// the animal, which would otherwise go on moving by it.
void Mountable::EnableControls(bool value) const {
    GetComponent<FenmarkInput>()->SetEnabled(value);
    if (value) return;
    _animal->movementAxis = kZero;
    // The buttons may be let go of when there is no rider left to pass that on.
    _animal->up = _animal->down = false;
}

void Mountable::UpdateMe() {
    if (!ActiveRider || !ActiveRider->IsRiding()) return;
    SetAnimatorSpeed(Time::Delta());
    SolveStraightMount(Time::Delta());
}

// The rider's speed factor for the current gait. In locomotion speed3 is asked before speed2, so
// the faster gait wins if both are set; outside it swimming goes before flying, and anything else
// gives 1.
float Mountable::GaitFactor() const {
    const Animal& animal = *_animal;
    if (animal.CurrentTag() == AnimTag::Locomotion) {
        if (animal.speed3) return RunASpeed * animal.runSpeed.animator;
        return animal.speed2 ? TrotASpeed * animal.trotSpeed.animator
                             : WalkASpeed * animal.walkSpeed.animator;
    }
    if (animal.Swim()) return SwimASpeed * animal.swimSpeed.animator;
    return animal.Fly() ? FlyASpeed * animal.flySpeed.animator : 1;
}

void Mountable::SetAnimatorSpeed(float dt) {
    AnimatorSpeed = GaitFactor() * _animal->animatorSpeed;
    // Closes the share dt of the gap at each update: from 1 towards 2 with a dt of 0.02 it goes to
    // 1.02. Rider::End_Dismounting puts the speed back to 1.
    if (const Ref<Animator> anim = ActiveRider->Anim) anim->speed = Lerp(anim->speed, AnimatorSpeed, dt);
}

void Mountable::SolveStraightMount(float dt) const {
    if (!straightSpine) return;
    // Only the animal's heading is kept, so its pitch and roll don't reach the saddle. The rider
    // is a child of MountPoint and turns with it. At the default smoothSM of 6 and a dt of 0.02,
    // an update covers 0.12 of the turn.
    const Quat upright = Euler(0, Owner().EulerAngles().y, 0);
    MountPoint->SetRotation(Slerp(MountPoint->Rotation(), upright, smoothSM * dt));
}

REGISTER_TYPE(MountTriggers);

void MountTriggers::Describe(Fields<MountTriggers>& f) {
    f.Field("MountAnimation", &MountTriggers::MountAnimation);
    f.Field("DismountID", &MountTriggers::DismountID);
    f.Field("Adjustment", &MountTriggers::Adjustment);
}

void MountTriggers::Awake() {
    Owner().SetTag(DataAssetManager::Constant().Tag_MountTrigger);
}

}  // namespace game
