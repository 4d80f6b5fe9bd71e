// Behaviours that decide which state comes next.

#include "engine/content/describe.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/enemies/enemy_agent_controller.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/graph/creature_target.h"
#include "kits/state_graph/transitions.h"

namespace game {

// Branches as soon as its state begins. A controller that is not an EnemyAgentController counts as
// an enemy, so State_Enemy is also the fallback.
class AgentFriendTransition : public AgentBehaviour {
public:
    static void Describe(Fields<AgentFriendTransition>& f) {
        f.Field("State_Friend", &AgentFriendTransition::State_Friend);
        f.Field("State_Enemy", &AgentFriendTransition::State_Enemy);
    }
    void OnStateBegin() override {
        const auto agent = Controller().As<EnemyAgentController>();
        Transition(agent && agent->IsFriend() ? State_Friend : State_Enemy);
    }

private:
    StateLink State_Friend;
    StateLink State_Enemy;
};
REGISTER_TYPE(AgentFriendTransition);

// Writes the mode that AgentModeTransition reads. It makes no transition itself, so the graph
// needs another behaviour to act on the new mode.
class AgentModeChange : public AgentBehaviour {
public:
    static void Describe(Fields<AgentModeChange>& f) { f.Required("newMode", &AgentModeChange::newMode); }
    void OnStateBegin() override {
        if (const auto agent = Controller().As<EnemyAgentController>()) agent->SetAgentMode(newMode);
    }

private:
    AgentMode newMode = AgentMode::Idle;
};
REGISTER_TYPE(AgentModeChange);

class AgentModeTransition : public AgentBehaviour {
public:
    static void Describe(Fields<AgentModeTransition>& f) {
        f.Field("State_Idle", &AgentModeTransition::State_Idle);
        f.Field("State_Escape", &AgentModeTransition::State_Escape);
        f.Field("State_Attack", &AgentModeTransition::State_Attack);
        f.Field("State_Follow", &AgentModeTransition::State_Follow);
        f.Field("State_Greet", &AgentModeTransition::State_Greet);
        f.Field("State_Dance", &AgentModeTransition::State_Dance);
    }
    void OnStateBegin() override {
        const auto agent = Controller().As<EnemyAgentController>();
        // Without an EnemyAgentController there is no mode to go by, and the graph is not moved on
        // from here.
        if (!agent) return;
        // Indexed by the mode's number, so this order has to match the values of AgentMode: a mode
        // numbered 2 takes State_Attack. A new mode needs its link added at the same place, since
        // at() throws for a number past the end.
        const std::array byMode{&State_Idle,   &State_Escape, &State_Attack,
                                &State_Follow, &State_Greet,  &State_Dance};
        Transition(*byMode.at(static_cast<size_t>(agent->GetAgentMode())));
    }

private:
    StateLink State_Idle;
    StateLink State_Escape;
    StateLink State_Attack;
    StateLink State_Follow;
    StateLink State_Greet;
    StateLink State_Dance;
};
REGISTER_TYPE(AgentModeTransition);

/// Moves on once the enemy has been hit often enough, or has been left alone for `duration` seconds.
class AgentGetDamage : public GraphBehaviour {
public:
    static void Describe(Fields<AgentGetDamage>& f) {
        f.Field("AttackedState", &AgentGetDamage::AttackedState);
        f.Field("NotAttackedState", &AgentGetDamage::NotAttackedState);
        f.Required("enemyController", &AgentGetDamage::enemyController);
        f.Field("duration", &AgentGetDamage::duration);
        f.Field("attackedMoveCount", &AgentGetDamage::attackedMoveCount);
        f.Field("isBoss", &AgentGetDamage::isBoss);
    }
    // Listens for hits while the state lasts and starts the wait afresh. `*this` is the key under
    // which OnStateEnd removes the listener; without that removal, hits would still be counted
    // after the state had gone.
    void OnStateBegin() override {
        enemyController->Attacked.Add(*this, [this] { OnAttacked(); });
        lastAttackedTime = Time::Now();
    }
    void OnStateUpdate() override {
        // With a `duration` of 10 and a state begun at 50 seconds, an enemy that is not hit moves
        // on at the first update at or after 60.
        if (Time::Now() - lastAttackedTime >= duration) Transition(NotAttackedState);
    }
    void OnStateEnd() override { enemyController->Attacked.Remove(*this); }

private:
    void OnAttacked() {
        // The hit is counted before the comparison. Counting from zero with an attackedMoveCount
        // of 3, the first two hits take the other branch and the third moves on; with the default
        // of 1 the first hit is enough.
        if (++attackedCount >= attackedMoveCount) {
            lastAttackedTime = Time::Now();
            Transition(AttackedState);
        } else if (isBoss) {
            // Run by the enemy's controller instead of this behaviour. The routine is static and
            // touches no field, so it needs nothing from a state that may have ended within its
            // two seconds.
            enemyController->StartRoutine(HideBossBarSoon());
        }
    }
    static Routine HideBossBarSoon() {
        co_await WaitSeconds(2);
        BossHPManager::HideHealthBar();
    }

    StateLink AttackedState;
    StateLink NotAttackedState;
    Ref<EnemyController> enemyController;
    float duration = 10;
    int attackedMoveCount = 1;
    bool isBoss = false;
    int attackedCount = 0;
    float lastAttackedTime = 0;
};
REGISTER_TYPE(AgentGetDamage);

// Uses the inherited distance test with the creature as its target. The target is taken once, in
// Start.
class DeerDistanceTransition : public DistanceTransition {
    void Start() override { target = {CreatureHitBox()}; }
};
REGISTER_TYPE(DeerDistanceTransition);

/// Moves on when the creature wrecks something within `distance` metres, which shows as a rise in the thrill.
class HavocTransition : public GraphBehaviour {
public:
    static void Describe(Fields<HavocTransition>& f) {
        f.Required("distance", &HavocTransition::distance);
        f.Required("next", &HavocTransition::next);
    }
    // Takes the present thrill as the baseline, so that havoc from before this state does not set
    // it off.
    void OnStateBegin() override { seen = Thrill(); }
    void OnStateUpdate() override {
        // Compares with the last update, not with the beginning of the state. `seen` moves on even
        // when the creature is too far off, so a rise from 10 to 12 out of range is spent, and
        // walking closer later does not trigger the transition. A fall in thrill just lowers the
        // baseline.
        const float before = std::exchange(seen, Thrill());
        if (seen > before && Distance(Owner().Position(), BrambokManager::DPosition()) < distance)
            Transition(next);
    }

private:
    // Reads as 0 without a manager, so a scene that has none shows no rise and stays in the state.
    static float Thrill() {
        const Ref<ThrillManager> manager = ThrillManager::Instance();
        return manager ? manager->Thrill() : 0;
    }

    float distance = 0;
    StateLink next;
    float seen = 0;
};
REGISTER_TYPE(HavocTransition);

/// Takes its links in turn, one at each visit.
class OrderTransition : public GraphBehaviour {
public:
    static void Describe(Fields<OrderTransition>& f) {
        f.Required("States", &OrderTransition::States);
        f.Field("currentIndex", &OrderTransition::currentIndex);
    }
    void OnStateBegin() override {
        // An empty list throws here, before the remainder below could divide by zero.
        Transition(States.at(currentIndex));
        // Wraps round at the end: three states are taken as 0, 1, 2 and then 0 again. The index
        // outlives the state, which is how the next visit finds its turn, and its starting value
        // can be set in the data.
        currentIndex = (currentIndex + 1) % static_cast<int>(States.size());
    }

private:
    std::vector<StateLink> States;
    int currentIndex = 0;
};
REGISTER_TYPE(OrderTransition);

/// Picks the muscle sheep's next attack, by how far off its target is and the toss of a coin.
class SheepMuscleTransition : public GraphBehaviour {
public:
    static void Describe(Fields<SheepMuscleTransition>& f) {
        f.Field("MissileState", &SheepMuscleTransition::MissileState);
        f.Field("SpawnState", &SheepMuscleTransition::SpawnState);
        f.Field("ExplosionState", &SheepMuscleTransition::ExplosionState);
        f.Required("Target", &SheepMuscleTransition::Target);
        f.Field("distance_Missle", &SheepMuscleTransition::distance_Missle);
        f.Field("distance_Spawn", &SheepMuscleTransition::distance_Spawn);
    }
    // Heads gives the missile at any range; tails lets the distance decide. With distance_Missle
    // 20 and distance_Spawn 10, a target at 25 gets a missile either way, while on tails one at 15
    // gets the spawn and one at 5 the explosion. The comparisons are strict, so exactly 10 means
    // the explosion. distance_Spawn has to be below distance_Missle, or tails can't lead to the
    // spawn.
    void OnStateBegin() override {
        // The target is resolved against this graph at every visit, so it has to exist by the time
        // the state begins.
        const float distance = Distance(Owner().Position(), Target.In(Graph())->Position());
        const bool heads = Random().Range(0, 2) == 1;
        if (heads || distance > distance_Missle) return Transition(MissileState);
        Transition(distance > distance_Spawn ? SpawnState : ExplosionState);
    }

private:
    StateLink MissileState;
    StateLink SpawnState;
    StateLink ExplosionState;
    FlexibleObject Target;
    float distance_Missle = 0;
    float distance_Spawn = 0;
};
REGISTER_TYPE(SheepMuscleTransition);

}  // namespace game
