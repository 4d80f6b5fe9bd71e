/*
 * Lets the creature hold one thing by pinning its rigidbody to a joint. The trigger callbacks keep
 * CurrentTarget up to date, pressing Human turns it into a grab, and letting go undoes that.
 * isGrabing separates the two phases: while it is set, no new target is taken. The hand model, the
 * solvers, the button and the borrowed layers all change with it, so a grab has to end through
 * DontGrabOnly, which puts them back.
 */
#include "game/combat/grabbing/d_grab_checker.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/damage/fighter.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/helpers/ragdoll_destroyer.h"
#include "game/creature/situation.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/ui/ui_animation.h"
#include "kits/ik/ik_solver.h"
#include "kits/localization/localize.h"
#include "kits/puppet/puppet.h"

namespace game {
namespace {

bool IsGrabbable(const Collider& collider) {
    return collider.Owner().HasTag(ConstantScriptable::Tag_Grabbable);
}

void AllowCleanUp(const Ref<Rigidbody>& body, bool allowed) {
    if (!body) return;
    // The destroyer sits above the body in a ragdoll. It is switched off for the length of a grab
    // and on again by DontGrab.
    if (const auto destroyer = body->GetComponentInParent<RagdollDestroyer>()) destroyer->IsActive = allowed;
}

}  // namespace

REGISTER_TYPE(DGrabChecker);

void DGrabChecker::Describe(Fields<DGrabChecker>& f) {
    f.Required("joint", &DGrabChecker::joint);
    f.Required("fullBody", &DGrabChecker::fullBody);
    f.Field("fullBodyList", &DGrabChecker::fullBodyList);
    f.Required("humanFighter", &DGrabChecker::humanFighter);
    f.Field("GrabObjects", &DGrabChecker::GrabObjects);
    f.Watch("CurrentTarget", &DGrabChecker::CurrentTarget);
    f.Watch("CurrentGrabType", &DGrabChecker::CurrentGrabType);
    f.Watch("isGrabing", &DGrabChecker::isGrabing);
}

void DGrabChecker::Start() {
    FullBodyEnabled(false);
    for (const auto& [type, model] : GrabObjects) model->SetActive(false);
}

void DGrabChecker::UpdateMe() {
    const Ref<Rigidbody> held = joint->ConnectedBody();
    // Catches a held body that was destroyed or deactivated. A grab made without a body also ends
    // here, as the joint then holds nothing.
    if (isGrabing && (!held || !held->Owner().IsActive())) DontGrabOnly();
    // A target that vanishes inside the trigger is caught here, without waiting for OnTriggerExit.
    if (!isGrabing && (!CurrentTarget || !CurrentTarget->IsActive())) ShowButton(false);
    NameNextStep();
}

// A grab takes a fresh press of Human in four-legged form, so upright it takes letting go first; what is held
// drops when Human is let go.
void DGrabChecker::NameNextStep() {
    const char* term = isGrabing                                    ? "hud/Drop"
                       : BrambokManager::StateEquals(DSTATE::Human) ? "hud/GrabAgain"
                                                                    : "hud/Grab";
    // The term is recorded only once the UI exists, so until then each update tries again.
    if (!isButtonShown || shownTerm == term) return;
    const auto ui = UIManager::Instance();
    if (!ui) return;
    shownTerm = term;
    ui->HaveButton->Owner().Find("Label")->GetComponent<Localize>()->SetTerm(term);
}

void DGrabChecker::OnTriggerStay(Collider& other) {
    if (isGrabing || !IsGrabbable(other)) return;
    const Situation situation = CurrentSituation();
    if (situation != Situation::Normal && situation != Situation::Upright) return ShowButton(false);
    const auto grabbable = other.GetComponent<Grabbable>();
    if (grabbable && !grabbable->CanGrab()) return;
    ShowButton(true);
    // With several things in reach, the one reported last is the target.
    CurrentTarget = other.Owner();
}

void DGrabChecker::OnTriggerExit(Collider& other) {
    if (!IsGrabbable(other)) return;
    // Clears the target whichever tagged collider left. With empty hands, the next OnTriggerStay
    // sets one that is still in reach.
    CurrentTarget = nullptr;
    if (!isGrabing) ShowButton(false);
}

bool DGrabChecker::GetButtonDown_Human() {
    if (CurrentTarget && !CurrentTarget->IsActive()) CurrentTarget = nullptr;
    if (!CurrentTarget) return false;
    const auto grabbable = CurrentTarget->GetComponent<Grabbable>();
    // GrabTarget wins over the object's own body. Without a Grabbable a body is required; with
    // one, the grab goes ahead even if no body is found.
    const auto body =
        grabbable && grabbable->GrabTarget ? grabbable->GrabTarget : CurrentTarget->GetComponent<Rigidbody>();
    if (!grabbable && !body) return false;
    Grab(grabbable, body);
    return true;
}

void DGrabChecker::Grab(Ref<Grabbable> grabbable, Ref<Rigidbody> body) {
    isGrabing = true;
    CurrentGrab = grabbable;
    if (grabbable) {
        grabbable->GrabbedStart();
        // Set before ShowHandModel, which looks the model up by this type.
        CurrentGrabType = grabbable->grabType;
        ShowHandModel(true);
    }
    // A plain body turns the solvers on in any era. A Katana does so except in the BossDeer era,
    // and a Lightsaber never does.
    FullBodyEnabled(!grabbable || (CurrentGrabType != GrabType::Lightsaber &&
                                   EraManager::CurrentEra() != EraType::BossDeer));
    // The joint returns to its parent's origin before the body is connected, so each grab starts
    // from the same place.
    joint->Owner().SetLocalPosition(kZero);
    joint->SetConnectedBody(body);
    joint->SetConnectedAnchor(grabbable ? grabbable->Buffer : kZero);
    SoundManager::PlaySound(Sfx::Grab);
    AllowCleanUp(body, false);
    if (body) MoveToHeldLayer(*body);
}

void DGrabChecker::DontGrab() {
    // Runs before the test below, so letting go of Human ends the hit event even with empty hands.
    humanFighter->OnHitEventEnd();
    if (!isGrabing) return;
    if (CurrentGrab) CurrentGrab->GrabbedFinish();
    CurrentGrab = nullptr;
    // Has to come before DontGrabOnly, which disconnects the body that is read here.
    AllowCleanUp(joint->ConnectedBody(), true);
    DontGrabOnly();
}

void DGrabChecker::DontGrabOnly() {
    // The model is hidden before the type is reset, since the type is the key that finds it.
    ShowHandModel(false);
    CurrentGrabType = GrabType::Other;
    joint->SetConnectedBody(nullptr);
    // The list is emptied as it is read, so the next grab starts with none. Parts destroyed while
    // held are skipped.
    for (const auto& [object, layer] : std::exchange(lentLayers, {})) {
        if (object) object->SetLayer(layer);
    }
    FullBodyEnabled(false);
    SoundManager::PlaySound(Sfx::Stomp);
    isGrabing = false;
    // If something is still in reach, OnTriggerStay shows the button again.
    ShowButton(false);
}

void DGrabChecker::FullBodyEnabled(bool enabled) {
    fullBody->SetEnabled(enabled);
    for (const auto& solver : fullBodyList) solver->SetEnabled(enabled);
}

void DGrabChecker::MoveToHeldLayer(Rigidbody& body) {
    const int held = LayerNamed("Held");
    // The colliders of a puppet are spread over many bodies, so the whole puppet changes layer,
    // not just the part in the hand.
    const auto puppet = body.GetComponentInParent<Puppet>();
    for (const auto& collider :
         (puppet ? puppet->Owner() : body.Owner()).GetComponentsInChildren<Collider>()) {
        Object& part = collider->Owner();
        // An object with two colliders is met twice. The first time its layer, say 8, is noted and
        // replaced; noting it again would record the held layer, and the release would then leave
        // it there.
        if (collider->IsTrigger() || part.Layer() == held) continue;
        lentLayers.push_back({part, part.Layer()});
        part.SetLayer(held);
    }
}

void DGrabChecker::ShowHandModel(bool shown) {
    // A type without an entry simply shows no model.
    if (const auto model = GrabObjects.find(CurrentGrabType); model != GrabObjects.end())
        model->second->SetActive(shown);
}

void DGrabChecker::ShowButton(bool shown) {
    // Only a change is passed on, so callers may repeat the same value on every update.
    if (std::exchange(isButtonShown, shown) == shown) return;
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActive_Grab(shown);
    if (const auto ui = UIManager::Instance()) ui->HaveButton->SetActive(shown);
}

}  // namespace game
