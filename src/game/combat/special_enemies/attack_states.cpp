#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/describe.h"
#include "game/combat/damage/fighter.h"

namespace game {

/// Closes the fighter's hit window as its state begins.
class AttackFinishedState : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        if (!fighter) fighter = animator.GetComponent<Fighter>();
        if (fighter) fighter->OnHitEventEnd();
    }

private:
    Ref<Fighter> fighter;
};
REGISTER_TYPE(AttackFinishedState);

/// Closes the fighter's hit window as its state ends, however early that is.
class AttackStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        if (const Ref<Fighter> fighter = animator.GetComponent<Fighter>()) fighter->OnHitEventEnd();
    }
};
REGISTER_TYPE(AttackStateMachineBehaviour);

}  // namespace game
