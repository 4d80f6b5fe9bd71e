/*
 * Runs the lone dog from its wind-up to its ragdoll. Three seconds after Start it begins to spin
 * with its hit collider on, unless Die has cancelled that first. Die ends the spin and sends both
 * the animator and the state graph towards death. The animation event on BossDogOnlyChild then
 * leads to ChangeRagdoll, which puts a ragdoll in the dog's place.
 */
#include "game/combat/boss_dog/boss_dog_only.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/combat/enemies/china_only_bad_prefab_fix.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "kits/state_graph/state_graph.h"

namespace game {

/// Beside the animator, whose events it passes up.
class BossDogOnlyChild : public Behaviour {
public:
    static void Describe(Fields<BossDogOnlyChild>& f) {
        f.Required("bossDogOnly", &BossDogOnlyChild::bossDogOnly);
        f.Action("_ChangeRagdoll", &BossDogOnlyChild::_ChangeRagdoll);
    }

private:
    void _ChangeRagdoll() { bossDogOnly->ChangeRagdoll(); }

    Ref<BossDogOnly> bossDogOnly;
};

REGISTER_TYPE(BossDogOnlyChild);
REGISTER_TYPE(BossDogOnly);

void BossDogOnly::Describe(Fields<BossDogOnly>& f) {
    f.Required("animator", &BossDogOnly::animator);
    f.Required("autoRotate", &BossDogOnly::autoRotate);
    f.Required("hitCollider", &BossDogOnly::hitCollider);
    f.Required("rotateSound", &BossDogOnly::rotateSound);
    f.Required("endBGM", &BossDogOnly::endBGM);
    f.Required("ragdollPrefab", &BossDogOnly::ragdollPrefab);
}

void BossDogOnly::Start() {
    constexpr float kWindUp = 3;  // seconds
    Owner().SetParent(SpawnParentManager::Instance()->Enemies);
    windingUp = After(kWindUp, [this] { SetSpinning(true); });
    if (!BGMManager::IsNormalBGM_DLC()) endBGM->Play();
}

// True starts the turning, the collider and the sound together. False stops all three but also
// fires the Dead trigger, so it serves for dying and not for a pause.
void BossDogOnly::SetSpinning(bool spinning) const {
    autoRotate->SetEnabled(spinning);
    animator->SetTrigger(spinning ? "Rotate" : "Dead");
    hitCollider->IsActive = spinning;
    spinning ? rotateSound->Play() : rotateSound->Stop();
}

void BossDogOnly::Die() {
    windingUp.Stop();  // or one that is shot at once would get up and spin
    SetSpinning(false);
    GetComponent<StateGraph>()->GoTo("Dead");
    SteamAchievements::Unlock(ACHVType::Town_Musicians_of_Bremen);
}

void BossDogOnly::ChangeRagdoll() {
    // The ragdoll takes its position and rotation from this object, which is then switched off and
    // not destroyed.
    ChinaOnlyBadPrefabFix::FixDogBossRagdoll(
        Instantiate(ragdollPrefab, Owner().Position(), Owner().Rotation()));
    Owner().SetActive(false);
}

}  // namespace game
