#include "game/creature/attack/d_attack.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/touch/touch_button_manager.h"

namespace game {

REGISTER_TYPE(DAttack);

void DAttack::Describe(Fields<DAttack>& f) {
    f.Required("InAttackCollider", &DAttack::InAttackCollider);
    f.Field("EffectEventList", &DAttack::EffectEventList);
}

void DAttack::GetButtonDown_Attack() {
    const auto d = BrambokManager::Instance();
    if (!d) return;
    if (BrambokManager::StateEquals(DSTATE::Normal)) d->Animator_Normal->SetBool("IsAttacking", true);
    InAttackCollider->SetEnabled(true);
}

void DAttack::GetButtonUp_Attack(bool isJump) {
    const auto d = BrambokManager::Instance();
    if (!d) return;
    d->Animator_Normal->SetBool("IsAttacking", false);
    InAttackCollider->SetEnabled(false);
    if (const auto touch = TouchButtonManager::Instance(); touch && isJump) touch->FinishAttack();
}

}  // namespace game
