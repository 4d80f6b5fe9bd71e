/*
 * Gives a graph's behaviours one place from which to steer a navigation agent, and adds a
 * behaviour that turns its object towards a target. Behaviours reach the controller through
 * Controller, which looks it up on first use and keeps it.
 */
#include "kits/state_graph/agent_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_TYPE(AgentController);
REGISTER_TYPE(AgentBehaviour);
REGISTER_TYPE(AgentTurnTo);

void AgentController::Describe(Fields<AgentController>& f) {
    f.Field("agent", &AgentController::agent);
    f.Field("animator", &AgentController::animator);
}

void AgentController::Awake() {
    // Only an empty reference is looked up, so one that is already set is kept.
    if (!agent) agent = GetComponent<NavMeshAgent>();
    if (!animator) animator = GetComponent<Animator>();
    startPosition = Owner().Position();
}

void AgentController::MoveTo(Vec3 point, float speed, float stoppingDistance) {
    agent->speed = speed;
    agent->stoppingDistance = stoppingDistance;
    agent->SetDestination(point);
}

void AgentController::Stop() {
    if (agent) agent->isStopped = true;
}

void AgentController::Resume() {
    if (agent) agent->isStopped = false;
}

void AgentBehaviour::Describe(Fields<AgentBehaviour>& f) {
    f.Field("agentController", &AgentBehaviour::agentController);
}

Ref<AgentController> AgentBehaviour::Controller() {
    if (!agentController) agentController = Owner().GetComponent<AgentController>();
    return agentController;
}

void AgentTurnTo::Describe(Fields<AgentTurnTo>& f) {
    f.Field("target", &AgentTurnTo::target);
    f.Field("angularSpeed", &AgentTurnTo::angularSpeed);
    f.Field("done", &AgentTurnTo::done);
}

void AgentTurnTo::OnStateUpdate() {
    constexpr float kFacing = 5;  // degrees
    const Ref<Object> other = target.In(Graph());
    const Vec3 toward = other ? Normalized(Flat(other->Position() - Owner().Position())) : kZero;
    // With no target, or no flat direction towards it, there is nothing to turn to, so the state
    // ends at once.
    if (toward == kZero) return Transition(done);
    Owner().SetRotation(
        RotateTowards(Owner().Rotation(), LookRotation(toward), angularSpeed * Time::Delta()));
    // Checked after the turn, so the frame that brings it within 5 degrees also asks for the
    // transition; at 360 degrees a second, a frame of 0.02 seconds turns up to 7.2.
    if (Angle(Owner().Forward(), toward) < kFacing) Transition(done);
}

}  // namespace engine
