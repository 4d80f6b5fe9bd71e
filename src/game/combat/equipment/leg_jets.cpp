/*
 * Raises the jump strength of both bodies while the jets are worn, and plays the jets when a
 * jump's animation state is entered. DeerJumpBehaviour finds the piece through the checker and
 * tells it which body jumped; both ways end in EffectPlay, which tests whether the piece is worn
 * and has cooled. The cool time limits only the effects and the kick, not the height of the jump.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/abilities/jump_ability.h"

namespace game {
namespace {

struct JumpStrength {
    float fourLegs;
    float upright;
};

// Taking the jets off writes these values back rather than whatever the bodies held before, so a
// change to a body's normal jump must be made here too.
constexpr JumpStrength kPlainJump{7, 20};
constexpr JumpStrength kJetJump{21, 40};

// Sets both bodies at once, so the strength still holds when the creature changes from one to the
// other.
void SetJump(JumpStrength strength) {
    const BrambokManager& creature = *BrambokManager::Instance();
    creature.Animator_Normal->GetComponent<Animal>()->JumpHeightMultiplier = strength.fourLegs;
    creature.Animator_Human->GetComponent<JumpAbility>()->jumpPower = strength.upright;
}

}  // namespace

/// The leg jets, with which every jump is far higher.
class DEquip_LA : public DEquipment {
public:
    static void Describe(Fields<DEquip_LA>& f) {
        f.Required("Jet_R", &DEquip_LA::Jet_R);
        f.Required("Jet_L", &DEquip_LA::Jet_L);
        f.Required("sfx_exp_boost", &DEquip_LA::sfx_exp_boost);
        f.Field("waitTime", &DEquip_LA::waitTime);
        f.Field("coolTime", &DEquip_LA::coolTime);
        f.Watch("lastTime", &DEquip_LA::lastTime);
    }

    void OnEquip() override {
        DEquipment::OnEquip();
        SetJump(kJetJump);
    }
    void OnUnequip() override {
        DEquipment::OnUnequip();
        SetJump(kPlainJump);
    }

    void OnJump_Human() { EffectPlay(); }
    void OnJump_Deer() {
        // The tests are made in EffectPlay, after the wait, so jets taken off meanwhile stay
        // silent.
        After(waitTime, [this] { EffectPlay(); });
    }

    void EffectPlay() {
        // With a coolTime of 1 and a burst at 5.0, a jump at 5.8 shows nothing and one at 6.1
        // does.
        if (!Owner().IsActive() || !IsEquipped || Time::Now() - lastTime <= coolTime) return;
        lastTime = Time::Now();
        Jet_R->Play();
        Jet_L->Play();
        sfx_exp_boost->Play();
        DEquipChecker::Current().Fire_Spine();
    }

private:
    Ref<ParticleSystem> Jet_R, Jet_L;
    Ref<AudioSource> sfx_exp_boost;
    // Seconds.
    float waitTime = 0.2f;
    float coolTime = 1;
    float lastTime = 0;
};

REGISTER_TYPE(DEquip_LA);

/// On a jump's state: sets off the leg jets.
class DeerJumpBehaviour : public StateBehaviour {
public:
    static void Describe(Fields<DeerJumpBehaviour>& f) { f.Field("isHuman", &DeerJumpBehaviour::isHuman); }

    void OnStateEnter(Animator&, const StateInfo&, int) override {
        if (!BrambokManager::Instance()) return;
        // Looked up on the first jump and kept. The piece is found whether worn or not, but the
        // checker's table must have an entry for LA, or `at` throws.
        if (!la) la = DEquipChecker::Current().Piece(DEquipType::LA).GetComponent<DEquip_LA>();
        isHuman ? la->OnJump_Human() : la->OnJump_Deer();
    }

private:
    bool isHuman = false;
    Ref<DEquip_LA> la;
};

REGISTER_TYPE(DeerJumpBehaviour);

}  // namespace game
