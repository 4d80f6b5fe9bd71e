// The part of `EnemyController` that knocks an enemy over and stands it up again.

#include "engine/animation/animator.h"
#include "game/city/props/character_distance_checker.h"
#include "game/combat/damage/fighter.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/topple.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "kits/puppet/puppet.h"
#include "kits/state_graph/agent_controller.h"

namespace game {

// Relies on the root body being the first child of the puppet's object.
Ref<Object> EnemyController::Pelvis() const {
    return puppet ? puppet->Owner().Child(0) : nullptr;
}

void EnemyController::Tumble() {
    // A limp body can lie far from its owner, so an active pelvis gives the truer direction. With
    // the body at x = 5 and the creature at x = 2, the push points toward positive x.
    const Object& body = Pelvis() && Pelvis()->IsActive() ? *Pelvis() : Owner();
    Tumble(body.Position() - BrambokManager::DPosition());
}

// Without a puppet BeRagdoll does nothing, but the push still reaches the owner's own rigidbody.
// The push waits waitToBlowOff seconds, after the puppet has been handed to physics.
void EnemyController::Tumble(Vec3 dir) {
    if (!isTumbleEnabled || IsCivilian() || !Owner().IsActive()) return;
    BeRagdoll();
    After(waitToBlowOff, [this, dir] { BlowOff(dir); });
    if (waitToRevive > 0) After(waitToRevive, [this] { GetUp(); });
}

// Setting y to 1 on the unit vector makes a level push rise at 45 degrees: (3, 0, 4) becomes (0.6,
// 1, 0.8), then about (0.42, 0.71, 0.57) times the force. VelocityChange ignores mass, so heavy
// and light bodies get the same speed.
void EnemyController::BlowOff(Vec3 dir) {
    const Ref<Rigidbody> body = (Pelvis() ? *Pelvis() : Owner()).GetComponent<Rigidbody>();
    if (!body) return;
    if (const Ref<Topple> topple = GetComponent<Topple>()) topple->Fall();
    dir = Normalized(dir);
    dir.y = 1;
    const float force = DataAssetManager::Constant().FORCE_MEDIUM;
    body->AddForce(Normalized(dir) * force, ForceMode::VelocityChange);
    body->AddTorque(Vec3(force), ForceMode::VelocityChange);
}

void EnemyController::BeRagdoll() {
    if (!puppet) return;
    Log("BeRagdoll!!");
    // A rise already under way must end first, or it would later set the puppet alive again in the
    // middle of this fall.
    gettingUp.Stop();
    SetHelpless(true);
    puppet->SetEnabled(true);
    puppet->SetState(PuppetState::Dead);
    puppet->SetMode(PuppetMode::Active);
    FinishPushing();
}

void EnemyController::SetHelpless(bool helpless) {
    if (graph) graph->SetEnabled(!helpless);
    if (animator) animator->SetEnabled(!helpless);
    // Runs on falling and on rising alike. A disabled animator cannot reach the later events of
    // its clip, so the hit is ended by hand.
    if (const Ref<Fighter> fighter = animator ? animator->GetComponent<Fighter>() : nullptr)
        fighter->OnHitEventEnd();
    // The call to GetAgentController also fills agentController, which the rest of the line uses.
    if (GetAgentController() && agentController->Agent()) agentController->Agent()->SetEnabled(!helpless);
}

void EnemyController::GetUp() {
    // A timer that runs out while the enemy is held is dropped, not put off; the Tumble in
    // GrabbedFinish sets a new one.
    if (IsDoomed() || Grabbed || !Owner().IsActive()) return;
    if (HP <= 0) return Log("もう死んでいる");
    // A second tumble's timer may find it on its feet already, and far from where its puppet was left.
    if (!puppet || puppet->State() == PuppetState::Alive || gettingUp.IsRunning()) return;
    gettingUp = StartRoutine(GetUpRoutine());
}

// Finds ground, moves the agent there, and only then revives the puppet and hands control back.
// Without an agent or a pelvis, it revives where it is and the puppet stays Active.
Routine EnemyController::GetUpRoutine() {
    constexpr float kSampleDistance = 10;  // metres
    const Ref<NavMeshAgent> agent = GetAgentController() ? agentController->Agent() : nullptr;
    const bool walks = agent && Pelvis();
    if (walks) {
        Log("Nav Stop");
        agentController->Stop();
        // Keeps the agent from moving the object while the search for ground goes on.
        agent->updatePosition = false;
        std::optional<Vec3> ground;
        // Tries again each frame until there is walkable ground within 10 metres of the pelvis, so
        // a body still in flight waits to come down.
        while (!(ground = NavMesh::SamplePosition(Pelvis()->Position(), kSampleDistance, agent->radius)))
            co_await NextFrame();
        Log("Nav Resume");
        agent->Warp(*ground);
        agentController->Resume();
        agent->updatePosition = true;
    } else {
        Log("AgentController ない");
    }
    puppet->SetMode(PuppetMode::Active);
    puppet->SetState(PuppetState::Alive);
    SetHelpless(false);
    if (!walks) co_return;
    // The puppet stays Active for this short time before returning to the Kinematic mode it had at
    // waking.
    co_await WaitSeconds(waitToBlowOff);
    puppet->SetMode(PuppetMode::Kinematic);
}

// Grabbed is what makes GetUp refuse, so the enemy stays limp however long it is held.
void EnemyController::GrabbedStart() {
    Grabbed = true;
    Voice_Damaged();
    BeRagdoll();
    if (const auto checker = GetComponent<CharacterDistanceChecker>()) checker->SetEnabled(false);
}

// The flag is cleared so that the timer Tumble starts can stand the enemy up; with waitToRevive at
// 0 it stays down.
void EnemyController::GrabbedFinish() {
    Grabbed = false;
    Voice_Damaged();
    Tumble();
    if (const auto checker = GetComponent<CharacterDistanceChecker>()) checker->SetEnabled(true);
}

}  // namespace game
