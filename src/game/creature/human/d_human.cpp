/*
 * Hands the creature over between its upright body and its four-legged one, and guards its
 * gestures and attacks. Activate does the handover, but does nothing until Start has run. A
 * gesture passes through CanAnimCheck, which makes the creature human and raises IsPlayingAnim;
 * Attack is refused until DHumanBehaviour lowers that flag again. Sword swings also wait for a
 * timer that UpdateMe counts down.
 */
#include "game/creature/human/d_human.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/combat/grabbing/d_grab_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/abilities/locomotion.h"
#include "game/creature/human/climbing/climb_ladder_ability.h"
#include "game/creature/human/climbing/climbing_ability.h"
#include "game/creature/human/third_person_engine.h"
#include "game/shell/audio/sound_manager.h"
#include "game/sidescenes/avatar/skin_animation_manager.h"

namespace game {

REGISTER_TYPE(DHuman);

void DHuman::Describe(Fields<DHuman>& f) {
    f.Required("input", &DHuman::input);
    f.Required("engine", &DHuman::engine);
    f.Required("fourLegsCollider", &DHuman::fourLegsCollider);
    f.Field("coolTime", &DHuman::coolTime);
    f.Watch("IsPlayingAnim", &DHuman::IsPlayingAnim);
    f.Action("Greet", &DHuman::Greet);
    f.Action("Dance", &DHuman::Dance);
}

void DHuman::Start() {
    hasStarted = true;
    // The flag must be raised before this call, or Activate would return at once and the body
    // would never take on the state that the creature is already in.
    Activate(BrambokManager::StateEquals(DSTATE::Human));
}

bool DHuman::IsClimbing() const {
    // With no active ability both casts give null, and the answer is false.
    const Ref<ThirdPersonAbility> ability = engine->ActiveAbility();
    return dynamic_cast<const ClimbingAbility*>(ability.Get()) ||
           dynamic_cast<const ClimbLadderAbility*>(ability.Get());
}

void DHuman::Activate(bool activate) {
    // The creature's first state arrives before the body has woken.
    if (!hasStarted) return;
    // A jump or a climb must not carry on the next time that it stands up.
    if (const auto locomotion = GetComponent<Locomotion>()) engine->Restart(*locomotion);
    // Only the heading survives; any pitch or roll left over from the other body or from a climb
    // is dropped.
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
    // These go together: one of the two colliders is on at a time, and the rigid body is kinematic
    // whenever the engine that drives it is off.
    engine->m_Rigidbody->SetKinematic(!activate);
    engine->m_Capsule->SetEnabled(activate);
    fourLegsCollider->SetEnabled(!activate);
    input->SetEnabled(activate);
    engine->SetEnabled(activate);
}

// More than a question: on success it changes the creature's state and marks a gesture as playing.
// Call it only when a gesture follows, since that gesture's end is what clears the mark.
bool DHuman::CanAnimCheck() {
    if (!BrambokManager::StateIsNormalOrHuman() || BrambokManager::CurrentSkin() == SkinType::Bear)
        return false;
    BrambokManager::Instance()->CurrentSTATE.SetValueIfNotEqual(DSTATE::Human);
    IsPlayingAnim = true;
    return true;
}

void DHuman::Greet() {
    if (CanAnimCheck()) SkinAnimationManager::SetTriger_Human("Greet");
}

void DHuman::Dance() {
    if (CanAnimCheck()) SkinAnimationManager::SetTriger_Human("Dance");
}

void DHuman::Attack() {
    if (IsPlayingAnim) return;
    const GrabType held = BrambokManager::Instance()->DGrabCheckerScript->CurrentGrabType;
    // This attack takes no part in the wait between swings.
    if (held == GrabType::Other) return engine->m_Animator->SetBool("IsAttacking", true);
    // Asking starts the wait, so this comes after the checks that could still turn the swing down.
    if (!IsCoolTimeFinished()) return;
    // Whatever is neither Other nor Katana swings as a lightsaber, so a new kind of grab would do
    // so too.
    const bool isKatana = held == GrabType::Katana;
    SkinAnimationManager::SetTriger_Human(isKatana ? "Sword" : "Lightsaber");
    SoundManager::PlaySound(isKatana ? Sfx::SwordSwing : Sfx::BeamBladeSwing);
}

bool DHuman::IsCoolTimeFinished() {
    // The timer runs on below zero while nobody swings. It also starts at 0.8, so the first swing
    // has to wait as well.
    if (currentTime > 0) return false;
    currentTime = coolTime;
    return true;
}

/// On the state that gestures end in.
class DHumanBehaviour : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        // A skin's animator plays the same graph, but has no say.
        if (const auto human = animator.GetComponent<DHuman>()) human->IsPlayingAnim = false;
    }
};

REGISTER_TYPE(DHumanBehaviour);

}  // namespace game
