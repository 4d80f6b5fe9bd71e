/*
 * Takes a body through mounting and dismounting, in four steps that must run in order:
 * Start_Mounting, End_Mounting, Start_Dismounting, End_Dismounting. The flags mounted and
 * isOnHorse tell the phases apart: only the first is set while getting on, both while riding, only
 * the second while getting off. The animal in montura has to stay set until the last step, which
 * clears it.
 */
#include "game/creature/riding/rider.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/riding/mountable.h"

namespace game {

REGISTER_TYPE(Rider);

void Rider::Describe(Fields<Rider>& f) {
    f.Field("AnimalStored", &Rider::AnimalStored);
    f.Field("CreateColliderMounted", &Rider::CreateColliderMounted);
    f.Field("Col_radius", &Rider::Col_radius);
    f.Field("Col_height", &Rider::Col_height);
    f.Field("Col_Center", &Rider::Col_Center);
    f.Field("Col_Trigger", &Rider::Col_Trigger);
    f.Field("CallAnimalA", &Rider::CallAnimalA);
    f.Field("StopAnimalA", &Rider::StopAnimalA);
    f.Field("RiderAudio", &Rider::RiderAudio);
    f.Field("OnCallMount", &Rider::OnCallMount);
    f.Watch("CanMount", &Rider::CanMount);
    f.Watch("IsRiding", &Rider::IsRiding);
    f.Action("KillMountura", &Rider::KillMountura);
}

void Rider::Awake() {
    Anim = GetComponent<Animator>();
    // Gathered before any ride, so the capsule made for riding is not in the list and
    // ToogleColliders leaves it alone.
    _collider = Owner().GetComponentsInChildren<Collider>();
    home = Owner().Parent();
}

bool Rider::CanMount() const {
    return mountTrigger && !mounted && !isOnHorse && BrambokManager::StateIsNormalOrHuman() && montura &&
           montura->active && montura->Owner().IsActive();
}

void Rider::SetMontura(Ref<Mountable> value) {
    montura = value;
}

void Rider::Start_Mounting() {
    IsMouting = mounted = true;
    montura->SetMounted(true);
    ToogleColliders(false);
    toogleCall = false;
    // Outlives the ride, unlike montura, so that CallAnimal still knows which animal to call.
    AnimalStored = montura;
}

void Rider::End_Mounting() {
    IsMouting = false;
    // The parent comes first: the zero local pose then means exactly on the saddle.
    Owner().SetParent(montura->MountPoint);
    Owner().SetLocalPose(kZero, kNoRotation);
    isOnHorse = mounted = true;
    montura->SetMounted(true);
    montura->EnableControls(true);
    if (CreateColliderMounted) CreateMountedCollider();
    // From here on Mountable::UpdateMe sets the pace of this rider's animator.
    montura->ActiveRider = this;
}

void Rider::Start_Dismounting() {
    Owner().SetParent(home);
    Destroy(mountedCollider);
    montura->EnableControls(false);
    montura->ActiveRider = nullptr;
    // isOnHorse stays true until End_Dismounting, so CanMount refuses a new animal in between, and
    // DismountBehavior can tell that a dismount is still to be finished.
    IsMouting = mounted = false;
    montura->SetMounted(false);
}

void Rider::End_Dismounting() {
    isOnHorse = toogleCall = false;
    SetMontura(nullptr);
    mountTrigger = nullptr;
    // Mountable has been changing this speed. ActiveRider is already null, so it won't be changed
    // again.
    if (Anim) Anim->speed = 1;
    // Turns the body by the shortest way until its up is the world's up, since it may have been
    // leaning with the animal.
    Owner().SetRotation(FromToRotation(Owner().Up(), kUp) * Owner().Rotation());
    ToogleColliders(true);
}

void Rider::CreateMountedCollider() {
    CapsuleCollider& capsule = Owner().AddComponent<CapsuleCollider>();
    capsule.SetCenter(kUp * Col_Center);
    capsule.SetRadius(Col_radius);
    capsule.SetHeight(Col_height);
    capsule.SetTrigger(Col_Trigger);
    mountedCollider = capsule;
}

void Rider::ToogleColliders(bool enabled) const {
    for (const Ref<Collider>& collider : _collider) collider->SetEnabled(enabled);
}

void Rider::CallAnimal(bool playWistle) {
    if (!AnimalStored) return;
    // Calls alternate: the first one calls the animal, the next tells it to stay. Mounting and
    // dismounting reset this, so the first call after a ride calls again.
    toogleCall = !toogleCall;
    OnCallMount.Invoke(toogleCall);
    if (playWistle && RiderAudio) RiderAudio->PlayOneShot(toogleCall ? CallAnimalA : StopAnimalA);
}

void Rider::KillMountura() const {
    if (montura) montura->_animal->death = true;
}

void Rider::OnAnimatorBehaviourMessage(const std::string& message, const Value& value) {
    CallOwnAction(*this, message, value);
}

}  // namespace game
