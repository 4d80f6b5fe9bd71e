// Behaviours by which a graph works its enemy's animator, and those by which the animator answers.

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/state_graph/agent_controller.h"

namespace game {

/// Sets off an animation, with or without its root motion.
class AgentAction : public AgentBehaviour {
public:
    static void Describe(Fields<AgentAction>& f) {
        f.Required("triggerName", &AgentAction::triggerName);
        f.Field("applyRootMotion", &AgentAction::applyRootMotion);
    }
    // Sets the trigger first, then swaps root motion. The controller and its animator are used
    // unchecked, so the state needs both.
    void OnStateBegin() override {
        Animator& animator = *Controller()->GetAnimator();
        animator.SetTrigger(triggerName);
        // std::exchange writes the new flag and hands back the old one, which OnStateEnd restores.
        // An animator that had root motion on before the state gets it back on afterwards,
        // whatever this action asked for.
        hadRootMotion = std::exchange(animator.applyRootMotion, applyRootMotion);
    }
    void OnStateEnd() override { Controller()->GetAnimator()->applyRootMotion = hadRootMotion; }

private:
    std::string triggerName;
    bool applyRootMotion = false;
    bool hadRootMotion = false;
};
REGISTER_TYPE(AgentAction);

// Feeds the animator the agent's squared speed each update, which saves a square root. A velocity
// of length 3 arrives as 9, so thresholds on MoveSpeed have to be squared as well.
class AgentAnimation : public GraphBehaviour {
    void OnStateBegin() override {
        // Both are looked up again at every begin, so that the update can use them without
        // searching each frame.
        agent = Owner().GetComponent<NavMeshAgent>();
        animator = Owner().GetComponent<Animator>();
    }
    void OnStateUpdate() override { animator->SetFloat("MoveSpeed", SqrLength(agent->Velocity())); }

    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
};
REGISTER_TYPE(AgentAnimation);

// Holds an animator flag at `enable` while the state lasts. The end writes the opposite, not the
// value found at the beginning: with `enable` false, the flag is left true even if it was false
// before.
class AgentAnimatorSetBool : public GraphBehaviour {
public:
    static void Describe(Fields<AgentAnimatorSetBool>& f) {
        f.Required("paramaterName", &AgentAnimatorSetBool::paramaterName);
        f.Field("enable", &AgentAnimatorSetBool::enable);
    }
    void OnStateBegin() override { Owner().GetComponent<Animator>()->SetBool(paramaterName, enable); }
    void OnStateEnd() override { Owner().GetComponent<Animator>()->SetBool(paramaterName, !enable); }

private:
    std::string paramaterName;
    bool enable = true;
};
REGISTER_TYPE(AgentAnimatorSetBool);

// Fires the trigger once as the state begins. Nothing is undone at the end, so leaving the state
// early does not take the trigger back.
class AgentAnimatorSetTrigger : public GraphBehaviour {
public:
    static void Describe(Fields<AgentAnimatorSetTrigger>& f) {
        f.Required("paramaterName", &AgentAnimatorSetTrigger::paramaterName);
    }
    void OnStateBegin() override { Owner().GetComponent<Animator>()->SetTrigger(paramaterName); }

private:
    std::string paramaterName;
};
REGISTER_TYPE(AgentAnimatorSetTrigger);

// Ties root motion and the isAttacking flag together, on at the beginning and off at the end.
// Unlike AgentAction it remembers no earlier setting, so root motion is off after the state even
// if it was on before.
class AgentAttack : public GraphBehaviour {
public:
    static void Describe(Fields<AgentAttack>& f) { f.Field("animator", &AgentAttack::animator); }
    void OnStateBegin() override { SetAttacking(true); }
    void OnStateEnd() override { SetAttacking(false); }

private:
    void SetAttacking(bool attacking) {
        // An animator set in the data wins. Otherwise the owner's is found at the first call and
        // kept for the later ones.
        if (!animator) animator = Owner().GetComponent<Animator>();
        animator->applyRootMotion = attacking;
        animator->SetBool("isAttacking", attacking);
    }

    Ref<Animator> animator;
};
REGISTER_TYPE(AgentAttack);

/// Holds the agent still for as long as an animator's state lasts.
class AgentStopBehavior : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        // The controller is looked for beside the animator. An animated object without one simply
        // plays the state.
        if (const auto agent = animator.GetComponent<AgentController>()) agent->Stop();
    }
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        // Pairs with the stop in OnStateEnter, so an agent halted by this state can move again
        // once the animator leaves it.
        if (const auto agent = animator.GetComponent<AgentController>()) agent->Resume();
    }
};
REGISTER_TYPE(AgentStopBehavior);

/// Sends the graph to a state as an animator's state begins.
class GraphStateChanger : public StateBehaviour {
public:
    static void Describe(Fields<GraphStateChanger>& f) {
        f.Required("StateName", &GraphStateChanger::StateName);
    }
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        // Here the animator leads and the graph follows, the reverse of the graph behaviours
        // above. Without a graph beside the animator nothing happens.
        if (const auto graph = animator.GetComponent<StateGraph>()) graph->GoTo(StateName);
    }

private:
    std::string StateName;
};
REGISTER_TYPE(GraphStateChanger);

/// Heard from where its animal stands.
class SEBehavior : public StateBehaviour {
public:
    static void Describe(Fields<SEBehavior>& f) { f.Field("index", &SEBehavior::index); }
    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        SoundManager::PlaySound(index, 1, animator.Owner().Position());
    }

private:
    int index = 0;
};
REGISTER_TYPE(SEBehavior);

/// A designer's note of how far a state steps forward. It moves nothing.
class StateGoForward : public StateBehaviour {
public:
    static void Describe(Fields<StateGoForward>& f) {
        f.Field("forward", &StateGoForward::forward);
        f.Field("duration", &StateGoForward::duration);
    }

private:
    float forward = 1;
    float duration = 0.1f;
};
REGISTER_TYPE(StateGoForward);

}  // namespace game
