// What the boss dog's behaviour graph and animator add.

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/combat/boss_dog/boss_dog.h"
#include "kits/state_graph/state_graph.h"

namespace game {

/// Chooses the next attack. An arm without its car is always thrown, and left out for long enough to climb.
class BossDogTransition : public GraphBehaviour {
public:
    static void Describe(Fields<BossDogTransition>& f) {
        using Self = BossDogTransition;
        f.Required("FootAttackState", &Self::FootAttackState);
        f.Required("PunchState_Both", &Self::PunchState_Both);
        f.Required("PunchState_L", &Self::PunchState_L);
        f.Required("PunchState_R", &Self::PunchState_R);
        f.Required("PunchState_L_Long", &Self::PunchState_L_Long);
        f.Required("PunchState_R_Long", &Self::PunchState_R_Long);
    }

    // Both arms are read once on entry, so an arm that changes state later counts only when this
    // state is next entered.
    void OnStateBegin() override {
        const auto dog = Owner().GetComponent<BossDog>();
        Log("R : {}L : {}", EnumName(dog->ArmSTATE_R()), EnumName(dog->ArmSTATE_L()));
        Transition(Choose(dog->ArmSTATE_R(), dog->ArmSTATE_L()));
    }

private:
    const StateLink& Choose(ArmSTATE right, ArmSTATE left) const {
        // An arm that has lost its car comes before any draw, the right ahead of the left. With
        // both cars gone, the left is thrown long only after the right has left CarBroken.
        if (right == ArmSTATE::CarBroken) return PunchState_R_Long;
        if (left == ArmSTATE::CarBroken) return PunchState_L_Long;
        const int draw = Random().Range(0, 4);
        // A draw that falls on a broken arm is not made again. With the right arm broken, a 1
        // fails here, fails the test for 0 below and ends in the choice between both arms and
        // feet.
        if (draw == 1 && right != ArmSTATE::ArmBroken) {
            Log("_PunchState_R");
            return PunchState_R;
        }
        if (draw == 0 && left != ArmSTATE::ArmBroken) {
            Log("_PunchState_L");
            return PunchState_L;
        }
        // This choice does not look at the arms, so the punch with both can come up even when they
        // are broken.
        return Random().Range(0, 2) == 1 ? PunchState_Both : FootAttackState;
    }

    StateLink FootAttackState, PunchState_Both;
    StateLink PunchState_L, PunchState_R, PunchState_L_Long, PunchState_R_Long;
};
REGISTER_TYPE(BossDogTransition);

// Calls the arms back when its animator state is left. BossDog has to sit on the same object as
// the animator.
class BossDogArmTransition : public StateBehaviour {
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        animator.GetComponent<BossDog>()->ReturnArms();
    }
};
REGISTER_TYPE(BossDogArmTransition);

}  // namespace game
