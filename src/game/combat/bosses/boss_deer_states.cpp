// The behaviours that only a boss deer's graph has.

#include "engine/content/describe.h"
#include "game/combat/bosses/boss_deer.h"
#include "game/combat/bosses/boss_deer_manager.h"
#include "kits/state_graph/state_graph.h"

namespace game {

/// Marks a state in which the deer is too busy to dodge.
class BossDeerAttackFlag : public GraphBehaviour {
public:
    static void Describe(Fields<BossDeerAttackFlag>& f) {
        f.Field("bossDeer", &BossDeerAttackFlag::bossDeer);
    }
    void OnStateBegin() override {
        if (bossDeer) bossDeer->HitCheck(false);
    }
    void OnStateEnd() override {
        if (bossDeer) bossDeer->HitCheck(true);
    }

private:
    Ref<BossDeer> bossDeer;
};
REGISTER_TYPE(BossDeerAttackFlag);

/// Goes one way in the first half of the fight and another in the second.
class BossDeerWalkTransition : public GraphBehaviour {
public:
    static void Describe(Fields<BossDeerWalkTransition>& f) {
        f.Field("FirstState", &BossDeerWalkTransition::FirstState);
        f.Field("SecondState", &BossDeerWalkTransition::SecondState);
    }
    void OnStateBegin() override {
        const auto fight = BossDeerManager::Instance();
        Transition(fight && fight->IsPlayed_Stand ? SecondState : FirstState);
    }

private:
    StateLink FirstState;
    StateLink SecondState;
};
REGISTER_TYPE(BossDeerWalkTransition);

}  // namespace game
