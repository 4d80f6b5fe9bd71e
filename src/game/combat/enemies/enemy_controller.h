#pragma once

#include "game/combat/enemies/agent_mode.h"
#include "game/combat/enemy_type.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class AgentController;
class Animator;
class Puppet;
class StateGraph;
}  // namespace engine

namespace game {

class EnemyAgentController;
struct Enemy;

/// Makes an object an enemy, or a civilian: its health, its death and all that follows from it, and its
/// being knocked over and getting up again.
class EnemyController : public UpdateFromEx {
public:
    static void Describe(Fields<EnemyController>& f);

    /// One hit, before the enemy's own durability.
    virtual void GetDamage(float damage);
    /// False when it comes within `damageInterval` seconds of the last hit that had an interval.
    bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
    void Die(bool thrillUp);

    /// Away from the creature.
    void Tumble();
    void Tumble(Vec3 dir);
    void BlowOff(Vec3 dir);
    void BeRagdoll();
    void GetUp();
    /// Takes the body from its graph, its agent and its animation while physics has it, or gives it back.
    void SetHelpless(bool helpless);

    void ModeChange(AgentMode agentMode);
    bool IsPushing() const { return isPushing; }
    void SetIsPushing(bool value);
    void FinishPushing();
    void GrabbedStart();
    void GrabbedFinish();

    void Voice_Damaged() const;
    /// Replaces the enemy by its row's dead body, when there is one: at once, or within a few frames when
    /// many die together.
    void SpawnRagdoll();
    void DestroyThis();

    /// The damage that a hit counts for, which differs for the future's boss deer.
    float CheckDamage(float damage) const;
    bool CheckFutureDeer() const;
    bool IsDLCAnimal() const;
    bool IsCivilian() const {
        return enemyType == EnemyType::CivilMale || enemyType == EnemyType::CivilFemale;
    }
    Ref<AgentController> GetAgentController();
    Ref<EnemyAgentController> GetEnemyAgentController();
    const Enemy& Row() const;

    bool isInvincible = false;
    float HP = 100;
    float Durability = 1;
    EnemyType enemyType = EnemyType::Other;
    bool isTumbleEnabled = true;
    bool isBoss = false;
    bool Grabbed = false;
    /// Raised by every hit that invincibility does not absorb, even on the dead.
    Event<> Attacked;

protected:
    void Awake() override;

private:
    friend class BodyQueue;

    void MakeBody();
    void Hit(float damage) { GetDamage(damage); }
    void TumbleToward(Vec3 dir) { Tumble(dir); }
    void Flinch(float damage);
    void ShowBar(float damage, bool isEnemy) const;
    void ReportDeath(bool thrillUp) const;
    void GrantAchievements() const;
    bool IsGrilled() const;
    void BeBurger() const;
    void SaveUnlocks() const;
    void SendGraphTo(const std::string& state) const;
    /// The puppet's root body, when there is one.
    Ref<Object> Pelvis() const;
    Routine GetUpRoutine();

    Ref<Puppet> puppet;
    Ref<Object> destroyObject;
    Ref<Animator> animator;
    Ref<Object> HPBarAndRagdollPosition;
    Ref<StateGraph> graph;
    Ref<AgentController> agentController;
    float waitToRevive = 0;       // seconds; 0 never gets up
    float waitToBlowOff = 0.01f;  // seconds

    bool isPushing = false;
    float lastDamagedTime = 0;
    RoutineHandle gettingUp;
};

}  // namespace game
